// The colour table rewritten for a front end's rule: only the colours change.
#include "platform/richtext/RecolouredRichText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kelvar {
namespace {

// Inverting each channel changes every colour, since no value equals 255 minus itself, so an entry
// left as it was shows up. The casts are needed because the subtraction yields int, which braces
// would not narrow.
RichColour inverted(RichColour colour)
{
    return {static_cast<std::uint8_t>(255 - colour.red), static_cast<std::uint8_t>(255 - colour.green),
            static_cast<std::uint8_t>(255 - colour.blue)};
}

TEST(RecolouredRichText, ReplacesEachColourOfTheTableAndKeepsEverythingElse)
{
    struct Case {
        const char* label;
        std::string rtf;
        std::string recoloured;
    };
    // A channel the entry leaves out counts as 0 and one above 255 as 255: "\green300" alone is 0,
    // 255, 0 and inverts to 255, 0, 255. Rewritten entries name red, green and blue in that order.
    // Colour words outside a table, and a table without its closing brace, come back byte for
    // byte.
    const Case cases[] = {
        {"the automatic entry stays",
         "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\\cf1 a}",
         "{\\rtf1{\\colortbl ;\\red0\\green255\\blue255;\\red255\\green255\\blue127;}\\cf1 a}"},
        {"channels in any order, missing ones 0", "{\\rtf1{\\colortbl\\blue10\\red20;\\green300;}x}",
         "{\\rtf1{\\colortbl\\red235\\green255\\blue245;\\red255\\green0\\blue255;}x}"},
        {"no table", "{\\rtf1 \\red255 text}", "{\\rtf1 \\red255 text}"},
        {"a table never closed", "{\\rtf1{\\colortbl;\\red1;", "{\\rtf1{\\colortbl;\\red1;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recolouredRichText(c.rtf, inverted), c.recoloured) << c.label;
}

// The help text reads the same but for its colours.
TEST(RecolouredRichText, TheHelpTextKeepsItsTextAndFormats)
{
    std::ifstream in(KELVAR_SOURCE_DIR "/resources/help.rtf", std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    RichDocument original = readRichText(rtf);
    const RichDocument recoloured = readRichText(recolouredRichText(rtf, inverted));
    // The expected document is the original with its parsed colours inverted. An entry without a
    // value is the automatic one and stays empty.
    for (std::optional<RichColour>& colour : original.colours)
        if (colour)
            colour = inverted(*colour);
    // Runs hold the colour itself rather than an index into the table, so they have to be inverted
    // as well.
    for (RichParagraph& paragraph : original.paragraphs)
        for (RichRun& run : paragraph.runs)
            if (run.colour)
                run.colour = inverted(*run.colour);
    EXPECT_EQ(recoloured.colours, original.colours);
    EXPECT_EQ(recoloured.paragraphs, original.paragraphs);
    EXPECT_EQ(recoloured.headerWords, original.headerWords);
}

} // namespace
} // namespace kelvar
