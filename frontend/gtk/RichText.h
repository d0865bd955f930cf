// Rich text read from an RTF document: paragraphs with their left indent, and runs of text with
// colour, weight and underline; what a text view needs to show the help text as it was written.
// Reads the plain RTF that word processors and rich edit controls write; unknown control words
// and destinations are skipped.
#pragma once

#include <cstdint>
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

struct RichRun {
    std::string text;                 // UTF-8, tabs as '\t'
    std::optional<RichColour> colour; // none: the view's own colour
    bool bold = false;
    bool underline = false;
    friend bool operator==(const RichRun&, const RichRun&) = default;
};

struct RichParagraph {
    int leftIndent = 0;        // twips
    std::vector<RichRun> runs; // neighbouring runs of one format are merged
    friend bool operator==(const RichParagraph&, const RichParagraph&) = default;
};

struct RichTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every paragraph ended by \par, and a last one for text after it. Throws RichTextError when the
// text is not RTF or its groups do not balance.
std::vector<RichParagraph> readRichText(std::string_view rtf);

} // namespace kelvar
