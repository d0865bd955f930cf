// Rich text read from an RTF document: the header's control words, the font and colour tables,
// paragraphs with their left indent, and runs of text with colour, weight, underline, font and size;
// what a front end needs to show the help text as it was written, and what its tests check. Reads
// the plain RTF that word processors and rich edit controls write; unknown control words and
// destinations are skipped. No window system: every front end and the tests share it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar {

struct RichColour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const RichColour&, const RichColour&) = default;
};

struct RichFont {
    int number = 0;
    std::string family; // the family word without its "f": "swiss", "roman", ...
    std::string name;
};

struct RichRun {
    std::string text;                 // UTF-8, tabs as '\t'
    std::optional<RichColour> colour; // none: the view's own colour
    bool bold = false;
    bool underline = false;
    int font = 0;        // the number of a font of the table
    int halfPoints = 24; // the size
    friend bool operator==(const RichRun&, const RichRun&) = default;
};

struct RichParagraph {
    int leftIndent = 0;        // twips
    std::vector<RichRun> runs; // neighbouring runs of one format are merged
    friend bool operator==(const RichParagraph&, const RichParagraph&) = default;
};

struct RichDocument {
    // The control words before the first text, with their parameters.
    std::map<std::string, std::optional<int>, std::less<>> headerWords;
    std::vector<RichFont> fonts;
    std::vector<std::optional<RichColour>> colours; // none: the automatic colour
    // Every paragraph ended by \par, and a last one for text after it.
    std::vector<RichParagraph> paragraphs;
};

struct RichTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws RichTextError when the text is not RTF or its groups do not balance.
RichDocument readRichText(std::string_view rtf);

} // namespace kelvar
