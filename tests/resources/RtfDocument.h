// A reader for the plain subset of RTF the help text uses: header words, the font and colour
// tables, paragraphs with their left indent, and runs of text with colour, weight and underline.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar::rtf {

struct Colour {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

struct Font {
    int number = 0;
    std::string family; // the family word without its "f": "swiss", "roman", ...
    std::string name;
};

struct TextRun {
    std::string text; // tabs as '\t'
    int colour = 0;   // index into the colour table, 0 being the automatic colour
    bool bold = false;
    bool underline = false;
    int font = 0;
    int halfPoints = 24;
};

struct Paragraph {
    int leftIndent = 0;        // twips
    std::vector<TextRun> runs; // neighbouring runs of equal format are merged
};

struct Document {
    std::map<std::string, std::optional<int>> headerWords; // control words before the first text
    std::vector<Font> fonts;
    std::vector<std::optional<Colour>> colours; // none: the automatic colour
    std::vector<Paragraph> paragraphs;          // each ended by \par
    std::string trailingText;                   // text after the last \par
};

// Throws std::runtime_error on unbalanced groups or malformed control words.
Document parse(std::string_view text);

} // namespace kelvar::rtf
