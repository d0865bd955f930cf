// The help text: its RTF settings, and the sections, keys and descriptions with their formats, in
// order; and that an independent RTF reader (unrtf) sees the same headings and keys. Its
// translations hold the same paragraphs in the same formats.
#include "platform/richtext/RichText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kelvar {
namespace {

// The help text's three colours, in the order of its colour table after the automatic entry.
constexpr RichColour red{255, 0, 0};
constexpr RichColour navy{0, 0, 128};
constexpr RichColour black{0, 0, 0};

// Without an argument this reads the English text. Binary mode keeps CR LF as it is in the file,
// which the translation test looks at. A file that cannot be opened gives an empty string and no
// failure, so callers have to notice that themselves.
std::string helpText(const std::string& path = KELVAR_HELP_RTF)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// One expected paragraph: a heading, an entry (key, tabs, description), a keyless entry or empty.
struct Line {
    // The kind decides which formats and how many runs are expected: a heading or note has one
    // run, an entry two, an empty paragraph none.
    enum Kind { Heading, Entry, Note, Empty } kind;
    std::string key; // heading or key text
    // Short keys need two tabs and longer ones a single tab for the descriptions to start in the
    // same column.
    int tabs = 0;
    std::string description;
};

// The list is built at the first call and shared by all tests in this file. They match it to the
// document by position, so a paragraph added to the help text needs its line here at the same
// place.
const std::vector<Line>& expectedLines()
{
    static const std::vector<Line> lines{
        {Line::Heading, "Keyboard Commands:", 0, ""},
        {Line::Entry, "1-9", 2, "Set cell value (if not locked)"},
        {Line::Entry, "0", 2, "Clear cell (if not locked)"},
        {Line::Entry, "Space", 1, "Toggle lock/unlock state"},
        {Line::Entry, "Enter", 2, "Display context menu"},
        {Line::Entry, "F5", 2, "Toggle mouse tracking state"},
        {Line::Entry, "F6", 2, "Toggle auto-lock state"},
        {Line::Entry, "F7", 2, "Toggle the combinations line"},
        {Line::Entry, "Alt+1-9", 1, "Toggle pencil mark (if empty)"},
        {Line::Entry, "Alt+0", 2, "Clear pencil marks (if empty)"},
        {Line::Entry, "Ctrl+Z", 1, "Undo the last change"},
        {Line::Entry, "Ctrl+Y", 1, "Redo the change undone last"},
        {Line::Entry, "H", 2, "Show the next deduction; again to apply it"},
        {Line::Entry, "Ctrl+O/S/R/P", 1, "Open, save, continue or print a game"},
        {Line::Entry, "Ctrl++/-", 1, "Zoom the board in or out (Ctrl+0: 100 %)"},
        {Line::Empty, "", 0, ""},
        {Line::Heading, "Mouse Commands:", 0, ""},
        {Line::Entry, "Left Click", 1, "Toggle lock/unlock state"},
        {Line::Entry, "Right Click", 1, "Display context menu"},
        {Line::Entry, "Mouse Wheel", 1, "Change cell value (if not locked)"},
        {Line::Empty, "", 0, ""},
        {Line::Heading, "Additional Commands:", 0, ""},
        {Line::Note, "", 0, "Hold down the SHIFT key while hovering the mouse to lock cells."},
        {Line::Note, "", 0, "Hold down the CTRL key while hovering the mouse to unlock cells."},
        {Line::Note, "", 0,
         "A digit placed removes its pencil mark from the other cells of both its fields."},
        {Line::Note, "", 0,
         "Cell, Check Entries puts a red corner on every wrong entry until the entry changes."},
        {Line::Note, "", 0,
         "Settings: Highlight Fields lights the two fields; Error Marks Without Colour hatches errors."},
        {Line::Note, "", 0, "Game, Copy Puzzle Code gives a code that Enter Puzzle Code plays anywhere."},
        {Line::Note, "", 0, "Game, Daily Puzzle plays today's puzzle, the same on every machine."},
        {Line::Note, "", 0,
         "Game, Restart Puzzle clears the board; Settings, Show Clock shows the time played."},
        {Line::Empty, "", 0, ""},
        {Line::Heading, "In a Browser:", 0, ""},
        {Line::Entry, "Alt+Shift+1-9", 1, "Toggle pencil mark (Alt+1-9 switch tabs)"},
        {Line::Entry, "Alt+N", 2, "Create a new puzzle (Ctrl+N opens a window)"},
        {Line::Entry, "Tap", 2, "Activate the cell (a tap never locks it)"},
        {Line::Entry, "Long Press", 1, "Display context menu"},
        {Line::Note, "", 0,
         "Settings, Number Pad shows buttons for the digits, marks, erase, undo, redo and lock."},
        {Line::Note, "", 0,
         "Settings, Language chooses the page's language; Automatic follows the browser's."},
        {Line::Empty, "", 0, ""}};
    return lines;
}

class HelpText : public testing::Test {
protected:
    // Each test parses the English text afresh, so one test's changes to doc cannot reach another.
    void SetUp() override { doc = readRichText(helpText()); }

    // Each run's colour is one of the table's, never the automatic colour.
    void expectRun(const RichRun& run, const std::string& text, RichColour colour, bool emphasised) const
    {
        EXPECT_EQ(run.text, text);
        EXPECT_EQ(run.colour, colour) << run.text;
        // Bold and underline go together in this text: headings and keys have both, descriptions
        // and notes neither, so one flag is enough.
        EXPECT_EQ(run.bold, emphasised) << run.text;
        EXPECT_EQ(run.underline, emphasised) << run.text;
    }

    RichDocument doc;
};

TEST_F(HelpText, IsAnsiCodePage1252InUsEnglishWithOneSwissFontAndThreeColours)
{
    EXPECT_TRUE(doc.headerWords.contains("rtf"));
    EXPECT_TRUE(doc.headerWords.contains("ansi"));
    EXPECT_EQ(doc.headerWords["ansicpg"], 1252);
    EXPECT_EQ(doc.headerWords["deflang"], 1033);
    // Fatal because fonts[0] is read directly afterwards and again for every run below.
    ASSERT_EQ(doc.fonts.size(), 1u);
    EXPECT_EQ(doc.fonts[0].family, "swiss");
    EXPECT_EQ(doc.fonts[0].name, "Microsoft Sans Serif");
    // After the automatic colour: red, navy and black.
    ASSERT_EQ(doc.colours.size(), 4u);
    // Entry 0 is the automatic colour, which has no value of its own, so the real colours count
    // from 1.
    EXPECT_FALSE(doc.colours[0].has_value());
    EXPECT_EQ(doc.colours[1], red);
    EXPECT_EQ(doc.colours[2], navy);
    EXPECT_EQ(doc.colours[3], black);
    for (const RichParagraph& p : doc.paragraphs)
        for (const RichRun& run : p.runs) {
            // A run refers to its font by the number given in the font table, which need not be
            // the font's position there.
            EXPECT_EQ(run.font, doc.fonts[0].number) << run.text;
            // RTF gives font sizes in half points, so 16 stands for 8 points.
            EXPECT_EQ(run.halfPoints, 16) << run.text << " is not at 8 points";
        }
}

TEST_F(HelpText, HoldsTheSectionsAndEntriesInOrderWithTheirFormats)
{
    // Must be fatal, as the loop uses one index for both lists.
    ASSERT_EQ(doc.paragraphs.size(), expectedLines().size());
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const RichParagraph& p = doc.paragraphs[i];
        const Line& line = expectedLines()[i];
        SCOPED_TRACE(testing::Message()
                     << "paragraph " << i << " \"" << line.key << line.description << "\"");
        switch (line.kind) {
        case Line::Heading:
            EXPECT_EQ(p.leftIndent, 0);
            ASSERT_EQ(p.runs.size(), 1u);
            expectRun(p.runs[0], line.key, red, true);
            break;
        case Line::Entry:
            // RTF measures indents in twips, 1440 to the inch, so 180 is an eighth of an inch.
            // Entries and notes share it, while headings start at the margin.
            EXPECT_EQ(p.leftIndent, 180);
            // Guards runs[1]: the key and its description must be separate runs because their
            // formats differ.
            ASSERT_EQ(p.runs.size(), 2u);
            expectRun(p.runs[0], line.key, navy, true);
            // The tabs belong to the black run and not to the key, since an underlined tab would
            // draw a line across the gap. For "1-9" the run is two tabs followed by "Set cell
            // value (if not locked)".
            expectRun(p.runs[1], std::string(static_cast<std::size_t>(line.tabs), '\t') + line.description,
                      black, false);
            break;
        case Line::Note:
            EXPECT_EQ(p.leftIndent, 180);
            ASSERT_EQ(p.runs.size(), 1u);
            expectRun(p.runs[0], line.description, black, false);
            break;
        case Line::Empty:
            EXPECT_TRUE(p.runs.empty());
            break;
        }
    }
}

// A translation is the English text's twin: the same paragraphs of the same kinds in the same
// formats and font, each key with the tabs that line its description up, and the English keys'
// digits and function keys, in the language's own deflang.
struct Translation {
    const char* file;
    // The Windows language number that the file declares: 1031 for German and 1036 for French,
    // where the English text has 1033.
    int deflang;
};

// It does not derive from HelpText, because its test needs two documents and reads both itself.
class TranslatedHelpText : public testing::TestWithParam<Translation> {};

TEST_P(TranslatedHelpText, HasTheEnglishStructureAndFormatsInItsLanguage)
{
    const std::string text = helpText(std::string(KELVAR_SOURCE_DIR "/resources/") + GetParam().file);
    // helpText does not report a missing file, so this is where a wrong name or path shows up.
    ASSERT_FALSE(text.empty()) << GetParam().file;
    EXPECT_NE(text.find("}\r\n"), std::string::npos) << "its lines end in CR LF";
    // The first line feed must be the one in the first CR LF: with the CR at 120, both sides are
    // 121. A bare line feed before it makes the left side smaller and fails.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    const RichDocument english = readRichText(helpText()), doc = readRichText(text);
    // Both documents are const, so the header words are read with at and not with the [] used for
    // the fixture's doc.
    EXPECT_EQ(doc.headerWords.at("ansicpg"), 1252);
    EXPECT_EQ(doc.headerWords.at("deflang"), GetParam().deflang);
    EXPECT_EQ(doc.fonts.size(), english.fonts.size());
    EXPECT_EQ(doc.colours, english.colours);
    // The English document is the measure here, paragraph by paragraph, so the counts must agree
    // before both are indexed.
    ASSERT_EQ(doc.paragraphs.size(), english.paragraphs.size());
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const RichParagraph &p = doc.paragraphs[i], &e = english.paragraphs[i];
        SCOPED_TRACE(testing::Message() << "paragraph " << i);
        EXPECT_EQ(p.leftIndent, e.leftIndent);
        // Guards e.runs[r] in the loop below.
        ASSERT_EQ(p.runs.size(), e.runs.size());
        for (std::size_t r = 0; r < p.runs.size(); ++r) {
            const RichRun &run = p.runs[r], &source = e.runs[r];
            EXPECT_EQ(run.colour, source.colour) << run.text;
            EXPECT_EQ(run.bold, source.bold) << run.text;
            EXPECT_EQ(run.underline, source.underline) << run.text;
            EXPECT_EQ(run.font, source.font) << run.text;
            EXPECT_EQ(run.halfPoints, source.halfPoints) << run.text;
            // The wording itself cannot be compared across languages, so a run only has to hold
            // some text.
            EXPECT_FALSE(run.text.empty());
        }
        // The kind comes from expectedLines by the same index. This relies on the English
        // paragraphs matching that list, which the HelpText tests check, and on an entry having
        // its two runs.
        if (expectedLines()[i].kind == Line::Entry) {
            const std::string& description = p.runs[1].text;
            // The position of the first character that is not a tab equals the number of leading
            // tabs. It may differ from the English number, as a translated key can be longer or
            // shorter. A run of tabs alone gives npos and fails.
            const std::size_t tabs = description.find_first_not_of('\t');
            EXPECT_TRUE(tabs == 1 || tabs == 2) << description;
            const std::string& key = expectedLines()[i].key;
            // Key names may be translated but their digits may not. "Alt+1-9" is cut to "1-9" and
            // "F5" to "5", and that rest must appear in the translated key. Keys without a digit,
            // such as "Ctrl+Z", are not compared.
            if (key.find_first_of("0123456789") != std::string::npos && key.find(' ') == std::string::npos) {
                EXPECT_NE(p.runs[0].text.find(key.substr(key.find_first_of("0123456789"))), std::string::npos)
                    << p.runs[0].text << " for " << key;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedHelpText,
                         testing::Values(Translation{"help.de.rtf", 1031}, Translation{"help.fr.rtf", 1036}),
                         [](const auto& translation) {
                             // Takes the two letters after "help.", so "help.de.rtf" gives the
                             // test name "de". The full file name would not do, as gtest allows no
                             // dots in test names; a new file must follow the same pattern.
                             return std::string(translation.param.file).substr(5, 2);
                         });

#if defined(__unix__)
// unrtf's HTML rendering, or empty when unrtf is not installed.
std::string unrtfHtml()
{
    // The quotes keep a path with spaces in one piece. Error output is dropped, so a shell that
    // cannot find unrtf yields simply no text.
    const std::string command = std::string("unrtf --html '") + KELVAR_HELP_RTF + "' 2>/dev/null";
    // The pointer's deleter is pclose, so the pipe is closed on every way out; for a null pointer
    // it is not called.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return {};
    std::string out;
    char buffer[4096];
    // fread returns 0 at the end of the output. Just the n bytes read are appended, as the buffer
    // is not ended by a zero.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        out.append(buffer, n);
    return out;
}

TEST(HelpTextInUnrtf, ShowsRedHeadingsAndNavyBoldUnderlinedKeysInOrder)
{
    const std::string html = unrtfHtml();
    // The body tag is the sign that unrtf ran at all. Without it the test is skipped and not
    // failed, because the tool is optional.
    if (html.find("<body>") == std::string::npos)
        GTEST_SKIP() << "unrtf is not installed";
    // Starting at the body keeps text in the HTML head from matching. From here on the position
    // only moves forward, and that is what proves the order.
    std::size_t at = html.find("<body>");
    for (const Line& line : expectedLines()) {
        if (line.kind == Line::Empty)
            continue;
        if (line.kind == Line::Heading) {
            const std::size_t found = html.find(line.key, at);
            ASSERT_NE(found, std::string::npos) << line.key;
            // Looks backwards from the heading for the nearest font tag, which is the one that
            // colours it. The 21 characters compared are the tag up to and including the quote
            // after the colour.
            const std::size_t colour = html.rfind("<font color=", found);
            EXPECT_EQ(html.compare(colour, 21, "<font color=\"#ff0000\""), 0) << line.key << " is not red";
            at = found;
        } else if (line.kind == Line::Entry) {
            // The whole nesting of colour, underline and bold is searched for as one string, so a
            // key lacking one of them is not found. This ties the test to the order in which unrtf
            // writes the tags.
            const std::string key = "<font color=\"#000080\"><u><b>" + line.key + "</b></u></font>";
            const std::size_t found = html.find(key, at);
            ASSERT_NE(found, std::string::npos) << line.key << " is not a navy, bold, underlined key here";
            at = found;
        }
        // A heading has an empty description, which is found at once at the current position and
        // moves nothing. For an entry the search starts at its key, so the description must come
        // after it.
        const std::size_t description = html.find(line.description, at);
        ASSERT_NE(description, std::string::npos) << line.description;
        at = description;
    }
}
#endif

} // namespace
} // namespace kelvar
