// The RTF reader over the help text and over the cases where RTF may surprise it.
#include "platform/richtext/RichText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kelvar {
namespace {

const RichColour red{255, 0, 0}, navy{0, 0, 128}, black{0, 0, 0};

// A run in the help text's font and size (font 0 at 8 points), or in the default ones.
RichRun run(std::string text, std::optional<RichColour> colour, bool bold, bool underline,
            int halfPoints = 24)
{
    // The 0 is the font number. The default of 24 half-points is 12 points, the size RTF assumes
    // when a text names none; the help text passes 16.
    return RichRun{std::move(text), colour, bold, underline, 0, halfPoints};
}

// The count and the indexes are tied to resources/help.rtf: adding or removing a line there shifts
// them, and they have to be changed along with it.
TEST(RichTextTest, ReadsTheHelpTextsHeadingsEntriesAndBlankLines)
{
    std::ifstream in(KELVAR_SOURCE_DIR "/resources/help.rtf", std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<RichParagraph> paragraphs = readRichText(rtf).paragraphs;
    ASSERT_EQ(paragraphs.size(), 39u);
    EXPECT_EQ(paragraphs[0], (RichParagraph{0, {run("Keyboard Commands:", red, true, true, 16)}}));
    EXPECT_EQ(paragraphs[1],
              (RichParagraph{180,
                             {run("1-9", navy, true, true, 16),
                              run("\t\tSet cell value (if not locked)", black, false, false, 16)}}));
    EXPECT_EQ(paragraphs[3].runs[0].text, "Space");
    EXPECT_EQ(paragraphs[3].runs[1].text, "\tToggle lock/unlock state");
    EXPECT_EQ(paragraphs[8].runs[0].text, "Alt+1-9");
    EXPECT_EQ(paragraphs[13].runs[0].text, "Ctrl+O/S/R/P");
    EXPECT_EQ(paragraphs[14].runs[0].text, "Ctrl++/-");
    // A blank line is a paragraph without runs, not one left out, so it counts in the indexes that
    // follow.
    EXPECT_EQ(paragraphs[15], (RichParagraph{0, {}}));
    EXPECT_EQ(paragraphs[16].runs[0].text, "Mouse Commands:");
    EXPECT_EQ(paragraphs[23],
              (RichParagraph{180,
                             {run("Hold down the CTRL key while hovering the mouse to unlock cells.", black,
                                  false, false, 16)}}));
    EXPECT_EQ(paragraphs[30], (RichParagraph{0, {}}));
}

struct TextCase {
    const char* name;
    const char* rtf;
    const char* text; // the first paragraph's text, runs joined
};

// Each case is a small document of which only the characters matter; formats are left to the tests
// below.
class RichTextCharacters : public testing::TestWithParam<TextCase> {};

TEST_P(RichTextCharacters, GiveTheirText)
{
    const std::vector<RichParagraph> paragraphs = readRichText(GetParam().rtf).paragraphs;
    ASSERT_FALSE(paragraphs.empty());
    // A change of format starts a new run, so "bold plain" arrives in two pieces and is compared
    // only once joined.
    std::string text;
    for (const RichRun& r : paragraphs[0].runs)
        text += r.text;
    EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RichTextCharacters,
    testing::Values(
        TextCase{"HexEscapesInCodePage1252", "{\\rtf1 caf\\'e9 \\'80\\par}", "caf\xC3\xA9 \xE2\x82\xAC"},
        TextCase{"UnicodeWithItsFallbackSkipped", "{\\rtf1\\uc1 a\\u8364?b\\par}",
                 "a\xE2\x82\xAC"
                 "b"},
        TextCase{"EscapedBraces", "{\\rtf1 \\{x\\}\\\\\\par}", "{x}\\"},
        TextCase{"IgnorableDestinationsSkipped", "{\\rtf1{\\*\\generator Pad;}text\\par}", "text"},
        TextCase{"FontTableSkipped", "{\\rtf1{\\fonttbl{\\f0 Arial;}}text\\par}", "text"},
        TextCase{"LineEndsInTheSourceIgnored", "{\\rtf1 one\r\ntwo\\par}", "onetwo"},
        TextCase{"TextAfterTheLastParagraphKept", "{\\rtf1 tail}", "tail"},
        TextCase{"ControlWordEndsAtItsSpace", "{\\rtf1\\b bold\\b0  plain\\par}", "bold plain"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(RichTextTest, FormatsFollowGroupsAndPlainResetsThem)
{
    const std::vector<RichParagraph> paragraphs =
        readRichText("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}{\\cf1\\b\\ul a}b\\cf1\\b c\\plain d\\par}")
            .paragraphs;
    ASSERT_EQ(paragraphs.size(), 1u);
    // "\cf1" picks this entry because the lone semicolon at the head of the table is entry 0.
    const RichColour custom{1, 2, 3};
    EXPECT_EQ(paragraphs[0].runs,
              (std::vector<RichRun>{run("a", custom, true, true), run("b", std::nullopt, false, false),
                                    run("c", custom, true, false), run("d", std::nullopt, false, false)}));
}

TEST(RichTextTest, KeepsTheHeaderWordsBeforeTheTextTheFontTableAndEachRunsFontAndSize)
{
    const RichDocument document =
        readRichText("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Sans;}"
                     "{\\f1\\froman{\\*\\panose 0}Serif;}}\\f1\\fs16 a\\b b\\plain c"
                     "\\deff9\\par}");
    EXPECT_EQ(document.headerWords.at("rtf"), 1);
    EXPECT_EQ(document.headerWords.at("ansicpg"), 1252);
    // The size counts as a header word as well, because it stands before the first text, the a.
    EXPECT_EQ(document.headerWords.at("fs"), 16);
    // A word without a number is kept as a key with an empty value, so its presence can still be
    // told.
    EXPECT_FALSE(document.headerWords.at("ansi").has_value());
    EXPECT_FALSE(document.headerWords.contains("deff")) << "a word after the first text is not the header's";
    ASSERT_EQ(document.fonts.size(), 2u);
    EXPECT_EQ(document.fonts[0].family, "swiss");
    EXPECT_EQ(document.fonts[0].name, "Sans");
    EXPECT_EQ(document.fonts[1].number, 1);
    EXPECT_EQ(document.fonts[1].family, "roman");
    // The nested "\panose" group inside the font's entry must leave no trace in the name, nor must
    // the closing semicolon.
    EXPECT_EQ(document.fonts[1].name, "Serif");
    ASSERT_EQ(document.paragraphs.size(), 1u);
    // "\plain" takes the font and size back too: c falls from font 1 at 16 half-points to font 0
    // at 24.
    EXPECT_EQ(document.paragraphs[0].runs,
              (std::vector<RichRun>{RichRun{"a", std::nullopt, false, false, 1, 16},
                                    RichRun{"b", std::nullopt, true, false, 1, 16},
                                    RichRun{"c", std::nullopt, false, false, 0, 24}}));
}

// The table holds entries 0 and 1, so "\cf7" names none. The run then carries no colour, just as
// one that never set any, and nothing is thrown.
TEST(RichTextTest, AColourBeyondTheTableIsTheViewsOwn)
{
    const std::vector<RichParagraph> paragraphs =
        readRichText("{\\rtf1{\\colortbl;\\red9\\green9\\blue9;}\\cf7 x\\par}").paragraphs;
    EXPECT_EQ(paragraphs[0].runs[0].colour, std::nullopt);
}

TEST(RichTextTest, RefusesWhatIsNotABalancedDocument)
{
    // In turn: no RTF group at all, a group left open, an escape whose digits are not hexadecimal,
    // and a backslash with nothing after it.
    for (const char* bad : {"plain text", "{\\rtf1 open", "{\\rtf1 \\'zz}", "{\\rtf1 x\\"})
        EXPECT_THROW(readRichText(bad), RichTextError) << bad;
    // A thousand nested groups must end in the same exception, not in an exhausted stack.
    std::string deep = "{\\rtf1 ";
    for (int i = 0; i < 1000; ++i)
        deep += "{";
    EXPECT_THROW(readRichText(deep), RichTextError);
}

} // namespace
} // namespace kelvar
