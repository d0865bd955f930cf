// The resource script read as the UI-model compiler reads it: Kelvar.rc itself, and the refusals
// of text outside the subset it knows.
#include "ResourceScript.h"
#include "ExpectedMenuLines.h"
#include "UiModelSource.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kelvar {
namespace {

// Parses the project's own script and short ones written inline, then compares the resulting menu,
// accelerators, strings and dialogs with fixed values. Ids are resolved from header text that is
// passed in beside the script, so each test supplies the defines its script uses. A parameter
// table covers the refusals, each with its line number. The web menu tests go one step further and
// search the source text that uiModelSource makes from the parsed script.
std::string fileText(const std::string& path)
{
    // Binary mode hands the parser the line ends exactly as they are in the file.
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error, so a wrong path shows up
    // later as missing ids or menu items.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ResourceScript kelvarScript()
{
    // The line break between the two headers keeps the last line of the first from running into
    // the first line of the second.
    return parseResourceScript(fileText(KELVAR_SOURCE_DIR "/resources/ResourceIds.h") + "\n" +
                                   fileText(KELVAR_VERSION_HEADER),
                               fileText(KELVAR_SOURCE_DIR "/resources/Kelvar.rc"));
}

// The desktop menu, as windres reads it: without the page's items.
void flatten(const std::vector<ScriptMenuItem>& items, const std::string& indent,
             std::vector<std::string>& out)
{
    for (const ScriptMenuItem& item : items) {
        // Comes before the popup test, so a popup marked for the web is left out together with
        // everything below it.
        if (item.webOnly)
            continue;
        if (item.isPopup()) {
            out.push_back(indent + item.text);
            // Children follow their popup directly, two spaces deeper, which gives the lines in
            // the order the menu is read.
            flatten(item.items, indent + "  ", out);
        } else {
            // One level down, an item with id 100 and text "&New" becomes "  100 &New"; a
            // separator has no id to show.
            out.push_back(indent + (item.isSeparator() ? "---" : std::to_string(item.id) + " " + item.text));
        }
    }
}

TEST(ResourceScriptTest, ReadsTheMenuWithItsTextsAndIds)
{
    std::vector<std::string> lines;
    flatten(kelvarScript().menu, "", lines);
    EXPECT_EQ(lines, expectedMenuLines);
}

TEST(ResourceScriptTest, ReadsTheAcceleratorsAndTheHelpLines)
{
    const ResourceScript script = kelvarScript();
    // Stops the test on a wrong count, since the indexes below run up to 18. They are positions in
    // the script, so an accelerator inserted in the middle shifts every later one.
    ASSERT_EQ(script.accelerators.size(), 19u);
    EXPECT_EQ(script.accelerators[0].key, "N");
    EXPECT_EQ(script.accelerators[0].command, 100);
    EXPECT_TRUE(script.accelerators[0].control);
    EXPECT_EQ(script.accelerators[2].key, "S");
    EXPECT_EQ(script.accelerators[2].command, 102);
    // Virtual keys stay as the name written in the script; they are not turned into key codes.
    EXPECT_EQ(script.accelerators[3].key, "VK_F5");
    EXPECT_EQ(script.accelerators[3].command, 5001);
    EXPECT_FALSE(script.accelerators[3].control);
    EXPECT_TRUE(script.accelerators[7].control && script.accelerators[7].shift);
    EXPECT_EQ(script.accelerators[9].key, "H");
    EXPECT_EQ(script.accelerators[9].command, 2027);
    EXPECT_FALSE(script.accelerators[9].control);
    // IDM_REDO here is the value the C++ preprocessor sees, so this also checks how the parser
    // reads the same define from the header text.
    EXPECT_EQ(script.accelerators[7].command, IDM_REDO);
    EXPECT_EQ(script.accelerators[10].key, "R");
    EXPECT_EQ(script.accelerators[10].command, IDM_CONTINUE_LAST_GAME);
    EXPECT_EQ(script.accelerators[11].command, IDM_PRINT);
    // Covers the whole string table: a string added to Kelvar.rc needs this number raised.
    EXPECT_EQ(script.strings.size(), 74u);
    EXPECT_EQ(script.accelerators[12].key, "VK_OEM_PLUS");
    EXPECT_EQ(script.accelerators[18].key, "VK_NUMPAD0");
    // at() throws for an id that is absent, which fails the test instead of adding an empty entry.
    EXPECT_EQ(script.strings.at(107), "Create a new puzzle based on current table");
    EXPECT_EQ(script.strings.at(2010), "Set the cell value to 9");
}

TEST(ResourceScriptTest, ReadsTheDialogTemplatesInTabOrder)
{
    // Kept in a variable because the references below point into it; taken from a temporary, they
    // would dangle.
    const ResourceScript script = kelvarScript();
    const ScriptDialog& newPuzzle = script.dialogs.at(1000);
    EXPECT_EQ(newPuzzle.caption, "New Cross-Sums Puzzle");
    // Guards the indexes up to 23 used below. Controls are addressed by position, so moving one in
    // the script changes which one is tested.
    ASSERT_EQ(newPuzzle.controls.size(), 24u);
    const ScriptControl& ratio = newPuzzle.controls[1];
    EXPECT_EQ(ratio.className, "msctls_trackbar32");
    EXPECT_EQ(ratio.id, 1001);
    EXPECT_TRUE(ratio.hasStyle("TBS_NOTICKS"));
    EXPECT_TRUE(newPuzzle.controls[4].hasStyle("TBS_AUTOTICKS"));
    // The caption's style comes through the script's own #define.
    EXPECT_TRUE(newPuzzle.controls[0].hasStyle("SS_CENTERIMAGE"));
    EXPECT_EQ(newPuzzle.controls[0].text, "&Possiblity of digit cells (%)");
    EXPECT_EQ(newPuzzle.controls[15].text, "&Difficulty");
    EXPECT_EQ(newPuzzle.controls[16].id, 1013);
    EXPECT_TRUE(newPuzzle.controls[16].hasStyle("TBS_AUTOTICKS"));
    // The & that marks the access key stays in the text.
    EXPECT_EQ(newPuzzle.controls[19].text, "S&ymmetric");
    EXPECT_EQ(newPuzzle.controls[19].id, 1015);
    EXPECT_TRUE(newPuzzle.controls[19].hasStyle("BS_AUTOCHECKBOX"));
    const ScriptControl& ok = newPuzzle.controls[21];
    // The ids 1 and 2 of these buttons are the values Windows gives to IDOK and IDCANCEL.
    EXPECT_EQ(ok.id, 1);
    EXPECT_TRUE(ok.isDefault);
    EXPECT_EQ(newPuzzle.controls[23].text, "Cancel");
    EXPECT_EQ(newPuzzle.controls[23].id, 2);

    const ScriptDialog& about = script.dialogs.at(2000);
    EXPECT_EQ(about.caption, "About Kelvar");
    EXPECT_EQ(about.controls[1].imageId, 1011);
    // Extended styles are found through the same call as ordinary ones.
    EXPECT_TRUE(about.controls[1].hasStyle("WS_EX_CLIENTEDGE"));
    EXPECT_EQ(about.controls[2].text, "Orvo Cross Sums Puzzle");
    EXPECT_EQ(script.dialogs.at(3000).controls[1].className, "RichEdit");
}

// The message is compared whole, including its "line N: " prefix.
struct RefusedCase {
    const char* name;
    const char* script;
    const char* message;
};

class RefusedScriptTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedScriptTest, NamesTheLine)
{
    // Only ScriptError is caught; an exception of another type leaves the body, and GoogleTest
    // reports it as a failure.
    try {
        // IDM_NEW is the one id the header defines, so IDM_OLD is unknown. Header lines do not
        // count towards the line in the message.
        parseResourceScript("#define IDM_NEW 100\n", GetParam().script);
        FAIL() << "accepted";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, RefusedScriptTest,
    testing::Values(
        RefusedCase{"OpenString", "1 MENU\nBEGIN\n  MENUITEM \"&New, IDM_NEW\nEND\n",
                    "line 3: string without its closing quote"},
        RefusedCase{"UnknownId", "1 MENU\nBEGIN\n  MENUITEM \"&New\", IDM_OLD\nEND\n",
                    "line 3: unknown id IDM_OLD"},
        RefusedCase{"EndMissing", "1 MENU\nBEGIN\n  MENUITEM \"&New\", IDM_NEW\n",
                    "line 4: unexpected end of the script"},
        RefusedCase{"OpenComment", "/* nothing ends this", "line 1: comment without its end"},
        RefusedCase{"StrayCharacter", "1 MENU\nBEGIN\n  MENUITEM \"&New\"; IDM_NEW\nEND\n",
                    "line 3: unexpected character ';'"},
        RefusedCase{"EmptyPopup", "1 MENU\nBEGIN\n POPUP \"&Game\"\n BEGIN\n END\nEND\n",
                    "line 3: empty popup &Game"},
        RefusedCase{"WebNoteOutsideTheBlock", "1 MENU\nBEGIN\n MENUITEM \"x\", IDM_NEW // web\nEND\n",
                    "line 3: an item noted \"web\" stands outside #ifdef KELVAR_WEB"},
        RefusedCase{"UnnotedItemInsideTheBlock",
                    "1 MENU\nBEGIN\n#ifdef KELVAR_WEB\n MENUITEM \"x\", IDM_NEW\n#endif\nEND\n",
                    "line 4: an item inside #ifdef KELVAR_WEB lacks the note \"web\""},
        RefusedCase{"BlockWithoutEnd", "#ifdef KELVAR_WEB\n1 MENU\nBEGIN\nEND\n",
                    "line 1: #ifdef KELVAR_WEB without its #endif"},
        RefusedCase{"OtherCondition", "#ifdef _WIN32\n#endif\n",
                    "line 1: #ifdef _WIN32: the one condition known is a block of #ifdef KELVAR_WEB"},
        RefusedCase{"SelfDefine", "#define LOOP LOOP\n1 MENU\nBEGIN\n MENUITEM \"x\", LOOP\nEND\n",
                    "line 4: #define LOOP expands without end"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The items of one table of the compiled model, by their texts.
std::string tableText(const std::string& source, const std::string& name)
{
    // The declaration's opening words are part of the search, so a mere mention of the table's
    // name elsewhere does not match.
    const std::size_t start = source.find("constexpr MenuItem " + name + "[] = {");
    // The text is cut at the first "};" after the start, which keeps entries of later tables out.
    // A table that is not found gives an empty string.
    return start == std::string::npos ? std::string()
                                      : source.substr(start, source.find("};", start) - start);
}

TEST(ResourceScriptTest, ItemsNotedWebAreThePagesAlone)
{
    const ResourceScript script =
        parseResourceScript("#define IDM_NEW 100\n#define IDM_EXIT 105\n#define IDM_COPY_LINK 116\n"
                            "#define IDM_NUMBER_PAD 5015\n",
                            fileText(KELVAR_SOURCE_DIR "/tests/tools/ui-model/WebItem.rc"));
    // Both size checks stop the test before an index could run past the end.
    ASSERT_EQ(script.menu.size(), 1u);
    const std::vector<ScriptMenuItem>& items = script.menu[0].items;
    ASSERT_EQ(items.size(), 4u);
    // A popup that holds web items is not itself marked as one.
    EXPECT_FALSE(script.menu[0].webOnly);
    EXPECT_FALSE(items[0].webOnly);
    EXPECT_TRUE(items[1].webOnly);
    EXPECT_TRUE(items[2].webOnly);
    // The second word of the note is kept apart from "web"; it is what makes the compiled entry an
    // ItemKind::Check below.
    EXPECT_EQ(items[2].note, "check");
    EXPECT_FALSE(items[3].webOnly);

    const std::string source = uiModelSource(script);
    const std::string desktop = tableText(source, "menuBar_0"), page = tableText(source, "webMenuBar_0");
    // Has to hold for the next two checks to mean anything: in an empty table text the web items
    // would be absent too.
    EXPECT_NE(desktop.find("\"E&xit\""), std::string::npos);
    EXPECT_EQ(desktop.find("Copy &Link"), std::string::npos);
    EXPECT_EQ(desktop.find("Number Pad"), std::string::npos);
    // find gives npos, the largest value, for a missing text. Each of the three web-table checks
    // has its earlier item on the left, so a missing one makes its comparison fail.
    EXPECT_LT(page.find("\"&New ...\""), page.find("\"Copy &Link\""));
    EXPECT_LT(page.find("\"Copy &Link\""), page.find("{ItemKind::Check, \"&Number Pad\""));
    EXPECT_LT(page.find("\"&Number Pad\""), page.find("\"E&xit\""));
    // The desktop bar comes first and the page's bar second.
    EXPECT_NE(source.find("table{menuBar, webMenuBar,"), std::string::npos);
}

TEST(ResourceScriptTest, WithoutWebItemsBothMenuBarsAreOneTable)
{
    const std::string source = uiModelSource(parseResourceScript(
        "#define IDM_NEW 100\n",
        "1 MENU\nBEGIN\n POPUP \"&Game\"\n BEGIN\n  MENUITEM \"&New\", IDM_NEW\n END\nEND\n"));
    // With nothing to tell them apart, the desktop table is named twice and no second set is
    // written.
    EXPECT_NE(source.find("table{menuBar, menuBar,"), std::string::npos);
    EXPECT_EQ(source.find("webMenuBar_"), std::string::npos);
}

TEST(ResourceScriptTest, KeepsQuotesTabsAndBackslashesOfStrings)
{
    // After C++ has read its own escapes, the script holds "say ""hi""\tnow \\". The parser then
    // makes one quote of each doubled pair, a tab of \t and one backslash of the last two. The id
    // is a plain number, so the header can be empty.
    const ResourceScript script =
        parseResourceScript("", "STRINGTABLE\nBEGIN\n  7 \"say \"\"hi\"\"\\tnow \\\\\"\nEND\n");
    EXPECT_EQ(script.strings.at(7), "say \"hi\"\tnow \\");
}

} // namespace
} // namespace kelvar
