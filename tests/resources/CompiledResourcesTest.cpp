// Reads the compiled resource file back: menu, accelerators, help lines, dialogs and the
// embedded files must be what the program looks up by number.
#include "ExpectedMenuLines.h"
#include "resources/KelvarVersion.h"
#include "resources/ResourceIds.h"
#include "tests/resources/ResFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace kelvar::res {
namespace {

// Window, dialog and control style bits, as the Windows headers define them.
constexpr std::uint32_t wsPopup = 0x80000000, wsChild = 0x40000000, wsVisible = 0x10000000;
// wsCaption is two bits, the border and the dialog frame, so a dialog style that holds only one of
// them does not equal the expected value.
constexpr std::uint32_t wsCaption = 0x00C00000, wsSysMenu = 0x00080000;
constexpr std::uint32_t wsVScroll = 0x00200000, wsHScroll = 0x00100000;
// On a child control these two bits mean group start and tab stop. On a top-level window the same
// values stand for the minimize and maximize boxes, so they are tested on controls only.
constexpr std::uint32_t wsGroup = 0x00020000, wsTabStop = 0x00010000;
constexpr std::uint32_t dsModalFrame = 0x80, dsSetFont = 0x40, ds3dLook = 0x4;
// The low word of a style belongs to the window class, so the same number means different things:
// 1 is ssCenter on a Static, bsDefPushButton on a Button and tbsAutoTicks on a trackbar.
constexpr std::uint32_t ssLeft = 0, ssCenter = 1, ssBitmap = 0xE, ssCenterImage = 0x200;
constexpr std::uint32_t ssWordEllipsis = 0xC000;
constexpr std::uint32_t bsPushButton = 0, bsDefPushButton = 1, bsAutoCheckBox = 3;
constexpr std::uint32_t tbsAutoTicks = 1, tbsTop = 4, tbsNoTicks = 0x10, pbsSmooth = 1;
constexpr std::uint32_t esMultiline = 4, esReadOnly = 0x800;
constexpr std::uint32_t wsExClientEdge = 0x200;

// A ResourceId holds either a number or a name. The empty second member marks the numbered form;
// the named form is written as ResourceId{0, "RTF"} in the help text check below.
constexpr ResourceId number(std::uint16_t n)
{
    return ResourceId{n, std::nullopt};
}
// These are the predefined resource type numbers of Windows. A type of the program's own goes by a
// name instead and cannot be looked up through get.
constexpr std::uint16_t typeBitmap = 2, typeMenu = 4, typeDialog = 5, typeAccelerators = 9,
                        typeGroupIcon = 14, typeManifest = 24;

// Binary mode keeps every byte, so the result can be compared with embedded data byte for byte. A
// file that cannot be opened is a non-fatal failure and gives an empty vector, so callers that
// index into the result must check its size first.
std::vector<std::uint8_t> readBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every test here starts from the whole compiled file, read again in SetUp, and picks its resource
// out by type and name.
class CompiledResources : public testing::Test {
protected:
    void SetUp() override
    {
#ifdef KELVAR_RES_FILE
        resources = readResFile(KELVAR_RES_FILE);
#else
        // Skipping in SetUp keeps the test body from running, so without a resource compiler the
        // tests are reported as skipped and not as failed on an empty list.
        GTEST_SKIP() << "no resource compiler: the resource script was not compiled";
#endif
    }

    // Throws when the resource is absent, because the fatal gtest assertions need a function
    // returning void. The exception ends just the calling test and counts as its failure. Only
    // numbered types can be asked for, since the type always passes through number.
    const Resource& get(std::uint16_t type, const ResourceId& name) const
    {
        const Resource* r = findResource(resources, number(type), name);
        if (!r)
            throw std::runtime_error("resource missing");
        return *r;
    }

    // Tests keep references to the data that get returns, so this list must stay unchanged while a
    // test body runs.
    std::vector<Resource> resources;
};

// One line per item: its nesting, id and text; popups without id, separators as "---".
void flatten(const std::vector<MenuItem>& items, const std::string& indent, std::vector<std::string>& out)
{
    // These are the menu flag bits of the Windows headers, as stored in each item of the template.
    constexpr std::uint16_t popup = 0x10, greyed = 0x1, disabled = 0x2, checked = 0x8;
    for (const MenuItem& item : items) {
        // The template must leave every item enabled and unchecked. The check is not fatal, so an
        // item that breaks this is still listed and the order comparison goes on.
        EXPECT_EQ(item.flags & (greyed | disabled | checked), 0) << item.text;
        // Popups are told apart by their flag before the id is looked at, because a popup has no
        // command id and would otherwise be printed with a meaningless number.
        if (item.flags & popup) {
            out.push_back(indent + item.text);
            // Each level adds two spaces, so an item with id 7 and text X inside a submenu of a
            // top-level popup becomes four spaces followed by "7 X". A move to another level
            // therefore changes the line even when the id and text stay the same.
            flatten(item.items, indent + "  ", out);
        } else if (item.id == 0 && item.text.empty()) {
            // A separator is known by having neither id nor text; an item with id 0 but some text
            // is listed as an ordinary item.
            out.push_back(indent + "---");
        } else {
            out.push_back(indent + std::to_string(item.id) + " " + item.text);
        }
    }
}

TEST_F(CompiledResources, MenuHoldsTheCommandsInOrder)
{
    std::vector<std::string> lines;
    // The nested menu is turned into flat lines so that one comparison covers order, nesting, ids
    // and texts, and a failure prints readable lines.
    flatten(decodeMenu(get(typeMenu, number(IDR_MAIN_MENU)).data), "", lines);
    EXPECT_EQ(lines, expectedMenuLines);
}

TEST_F(CompiledResources, AcceleratorsAreCtrlNCtrlOCtrlSF5F6UndoRedoF7H)
{
    // virtKey says that the key field is a virtual key code and not a character. Flags are
    // compared whole, so a modifier too many fails just like a missing one.
    constexpr std::uint16_t virtKey = 0x01, shift = 0x04, control = 0x08;
    const std::vector<Accelerator> table =
        decodeAccelerators(get(typeAccelerators, number(IDR_ACCELERATORS)).data);
    // This has to be fatal: the loop runs to table.size() but also indexes expected, which has 19
    // entries, so a longer table would read past its end.
    ASSERT_EQ(table.size(), 19u);
    // Virtual key codes of letters and digits equal their capital ASCII characters, hence 'N' and
    // '0'. Several commands have more than one key: redo answers to Ctrl+Y and Ctrl+Shift+Z, and
    // zooming in takes the plus key with and without Shift, as some keyboard layouts need Shift to
    // type a plus. The entries are compared by position, so a new accelerator goes here at the
    // same place as in the script.
    const Accelerator expected[] = {{virtKey | control, 'N', IDM_NEW},
                                    {virtKey | control, 'O', IDM_OPEN},
                                    {virtKey | control, 'S', IDM_SAVE},
                                    {virtKey, 0x74, IDM_TRACK_MOUSE}, // VK_F5
                                    {virtKey, 0x75, IDM_AUTO_LOCK},   // VK_F6
                                    {virtKey | control, 'Z', IDM_UNDO},
                                    {virtKey | control, 'Y', IDM_REDO},
                                    {virtKey | control | shift, 'Z', IDM_REDO},
                                    {virtKey, 0x76, IDM_SHOW_COMBINATIONS}, // VK_F7
                                    {virtKey, 'H', IDM_HINT},
                                    {virtKey | control, 'R', IDM_CONTINUE_LAST_GAME},
                                    {virtKey | control, 'P', IDM_PRINT},

                                    {virtKey | control, 0xBB, IDM_ZOOM_IN}, // VK_OEM_PLUS
                                    {virtKey | control | shift, 0xBB, IDM_ZOOM_IN},
                                    {virtKey | control, 0x6B, IDM_ZOOM_IN},  // VK_ADD
                                    {virtKey | control, 0xBD, IDM_ZOOM_OUT}, // VK_OEM_MINUS
                                    {virtKey | control, 0x6D, IDM_ZOOM_OUT}, // VK_SUBTRACT
                                    {virtKey | control, '0', IDM_ZOOM_100},
                                    {virtKey | control, 0x60, IDM_ZOOM_100}}; // VK_NUMPAD0
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].flags, expected[i].flags) << "entry " << i;
        EXPECT_EQ(table[i].key, expected[i].key) << "entry " << i;
        EXPECT_EQ(table[i].command, expected[i].command) << "entry " << i;
    }
}

TEST_F(CompiledResources, StringTableHoldsAHelpLinePerCommandAndTheMessages)
{
    // The map is keyed by string id, so the order of these lines does not matter. An id listed
    // twice would silently keep its first text.
    std::map<std::uint16_t, std::string> expected{
        {100, "Create a new puzzle"},
        {101, "Open a previously saved game"},
        {102, "Save the game to a file"},
        {103, "Save the game under a different name"},
        {104, "Quit Kelvar"},
        {105, "Create a new puzzle based on a template"},
        {106, "Save current table as a template"},
        {107, "Create a new puzzle based on current table"},
        {108, "Undo the last change to the board"},
        {109, "Redo the change undone last"},
        {110, "Continue the game you left"},
        {111, "Clear every entry and start this puzzle again"},
        {112, "Print the puzzle"},
        {200, "Display information about Kelvar"},
        {113, "Copy the puzzle's code to the clipboard"},
        {114, "Play the puzzle of a code"},
        {115, "Play today's puzzle"},
        {116, "Copy a link to this puzzle"},
        {201, "How to use mouse and keyboard"},
        {2001, "Lock/Unlock the active cell"},
        {2011, "Clear the cell"},
        {2012, "Show correct value of current cell"},
        {2013, "Show correct value of horizontal field"},
        {2014, "Show correct value of vertical field"},
        {2015, "Clear the pencil marks of the cell"},
        {2025, "Mark every empty cell with the digits its fields still allow"},
        {2026, "Clear the pencil marks of every cell"},
        {2027, "Show the next deduction, then apply it"},
        {2028, "Mark every entry that differs from the solution"},
        {5001, "Automatically activate the cell under the cursor"},
        {5002, "Automatically lock the cell on deactivating"},
        {5003, "Show the combinations of the active cell's fields"},
        {5012, "Highlight the active cell's two fields"},
        {5013, "Continue the last game when Kelvar starts"},
        {5016, "Hatch wrong sums so that they show without colour"},
        {5014, "Show the time played and the puzzle's level in the status bar"},
        {5004, "Show the board one size larger"},
        {5005, "Show the board one size smaller"},
        {5006, "Show the board at its original size"},
        {5007, "Show the board at one and a half times its original size"},
        {5008, "Show the board at twice its original size"},
        {5009, "Show the board at three times its original size"},
        {5010, "Show the board at four times its original size"},
        {5011, "Show the board as large as the window allows, and let the window be resized"},
        {5015, "Show the number pad under the board"},
        {5020, "Choose the language of the page"},
        {5021, "Choose the language of the page"},
        {5022, "Choose the language of the page"},
        {5023, "Choose the language of the page"},
        {6001, "No puzzle of this difficulty fits these settings"},
        {6010, "Every entry is right"},
        {6011, "1 entry is wrong"},
        {6012, "entries are wrong"},
        {6210, "Kelvar puzzle"},
        {6211, "Solution"},
        {6212, "The puzzle could not be printed"}};
    // The digit commands fill the gaps left in the list above: digit 1 gives ids 2002 and 2016,
    // digit 9 gives 2010 and 2024, just short of the listed 2011 and 2025.
    for (int digit = 1; digit <= 9; ++digit) {
        expected[static_cast<std::uint16_t>(2001 + digit)] = "Set the cell value to " + std::to_string(digit);
        expected[static_cast<std::uint16_t>(2015 + digit)] =
            "Mark or unmark " + std::to_string(digit) + " as a candidate of the cell";
    }
    // Windows stores strings in blocks of sixteen, each block a resource of its own, so the
    // decoder gets the whole list and not one resource. Comparing complete maps also makes a
    // string fail that is in the file but not expected here.
    EXPECT_EQ(decodeStringTables(resources), expected);
}

// One row of a dialog template, in the template's order. An id of -1 marks controls that have no
// id of their own, and the ids 1 and 2 are the standard OK and Cancel.
struct ExpectedControl {
    std::int32_t id;
    const char* className;
    // For a control whose title is a resource number, such as the banner, this holds that number
    // in decimal.
    std::string text;
    int x, y, width, height;
    std::uint32_t classStyle;  // the low word, exactly
    std::uint32_t groupAndTab; // WS_GROUP and WS_TABSTOP, exactly
    std::uint32_t exStyle;
    // The default lets every row without scroll bars leave the member out and still be checked for
    // having none.
    std::uint32_t scrollBars = 0; // WS_VSCROLL and WS_HSCROLL, exactly
};

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char may hold.
std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Compares a decoded dialog with its expected layout, control by control. It is a separate
// function, so its fatal assertion returns only from here and the calling test continues
// afterwards.
void expectDialog(const Dialog& d, const char* caption, int width, int height, std::uint32_t style,
                  const std::vector<ExpectedControl>& controls)
{
    EXPECT_EQ(d.caption, caption);
    EXPECT_EQ(d.width, width);
    EXPECT_EQ(d.height, height);
    // The dialog style is compared as a whole. For the new puzzle dialog it is 0x80C800C0: popup,
    // caption and system menu in the high word, modal frame and font in the low word.
    EXPECT_EQ(d.style, style);
    EXPECT_EQ(d.font, "MS Sans Serif");
    EXPECT_EQ(d.pointSize, 8);
    // Both lists are indexed by the same counter below, so unequal lengths must stop the
    // comparison here.
    ASSERT_EQ(d.controls.size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& c = d.controls[i];
        const ExpectedControl& e = controls[i];
        // The trace adds the caption, position and id to every failure in this round of the loop;
        // without it a wrong coordinate would not show which control it belongs to.
        SCOPED_TRACE(testing::Message() << caption << ", control " << i << " (id " << e.id << ")");
        EXPECT_EQ(c.id, e.id);
        // Window classes match regardless of case, and windres writes class names in capitals.
        EXPECT_EQ(upper(c.className), upper(e.className));
        // A title is either text or a number. The number is turned into decimal text so that both
        // kinds can be compared with the one text member.
        if (c.title.text) {
            EXPECT_EQ(*c.title.text, e.text);
        } else {
            EXPECT_EQ(std::to_string(c.title.number), e.text) << "a numbered title names a bitmap";
        }
        EXPECT_EQ(c.x, e.x);
        EXPECT_EQ(c.y, e.y);
        EXPECT_EQ(c.width, e.width);
        EXPECT_EQ(c.height, e.height);
        // The style is taken apart by masks. An OK button with style 0x50010001 gives 1 as its
        // class style, 0x00010000 as its tab stop and 0x50000000 for child and visible, which
        // every control must have.
        EXPECT_EQ(c.style & 0xFFFF, e.classStyle);
        EXPECT_EQ(c.style & (wsGroup | wsTabStop), e.groupAndTab);
        EXPECT_EQ(c.style & (wsChild | wsVisible), wsChild | wsVisible);
        EXPECT_EQ(c.style & (wsVScroll | wsHScroll), e.scrollBars);
        EXPECT_EQ(c.exStyle, e.exStyle);
    }
}

TEST_F(CompiledResources, NewPuzzleDialogHasItsTwentyThreeControlsInTabOrder)
{
    // ssLeft is 0, so label amounts to 0x200, and ticks below to 5. Naming the zero bit still
    // states the alignment that is meant.
    constexpr std::uint32_t label = ssLeft | ssCenterImage;
    constexpr std::uint32_t ticks = tbsAutoTicks | tbsTop;
    // Row order is also the tab order, and a label's & key moves the focus to the next control
    // that can take it, so each label must stand directly before its trackbar. Rows lie 19 units
    // apart, from 7 to 121. The difficulty trackbar is 85 wide and not 100, which leaves its value
    // 34 units, from 195 to 229, where the others have 11.
    expectDialog(
        decodeDialog(get(typeDialog, number(IDD_NEW_PUZZLE)).data), "New Cross-Sums Puzzle", 236, 178,
        dsModalFrame | dsSetFont | wsPopup | wsCaption | wsSysMenu,
        {{-1, "Static", "&Possiblity of digit cells (%)", 7, 7, 97, 15, label, wsGroup, 0},
         {IDC_RATIO, "msctls_trackbar32", "", 109, 7, 100, 15, tbsNoTicks | tbsTop, wsTabStop, 0},
         {IDC_RATIO_VALUE, "Static", "", 210, 7, 11, 15, label, wsGroup, 0},
         {-1, "Static", "Mi&nimum field size", 7, 26, 97, 15, label, wsGroup, 0},
         {IDC_MIN_FIELD_SIZE, "msctls_trackbar32", "", 109, 26, 100, 15, ticks, wsTabStop, 0},
         {IDC_MIN_FIELD_SIZE_VALUE, "Static", "", 210, 26, 11, 15, label, wsGroup, 0},
         {-1, "Static", "Ma&ximum field size", 7, 45, 97, 15, label, wsGroup, 0},
         {IDC_MAX_FIELD_SIZE, "msctls_trackbar32", "", 109, 45, 100, 15, ticks, wsTabStop, 0},
         {IDC_MAX_FIELD_SIZE_VALUE, "Static", "", 210, 45, 11, 15, label, wsGroup, 0},
         {-1, "Static", "Number of &rows", 7, 64, 97, 15, label, wsGroup, 0},
         {IDC_ROW_COUNT, "msctls_trackbar32", "", 109, 64, 100, 15, ticks, wsTabStop, 0},
         {IDC_ROW_COUNT_VALUE, "Static", "", 210, 64, 11, 15, label, wsGroup, 0},
         {-1, "Static", "Number of &columns", 7, 83, 97, 15, label, wsGroup, 0},
         {IDC_COLUMN_COUNT, "msctls_trackbar32", "", 109, 83, 100, 15, ticks, wsTabStop, 0},
         {IDC_COLUMN_COUNT_VALUE, "Static", "", 210, 83, 11, 15, label, wsGroup, 0},
         {-1, "Static", "&Difficulty", 7, 102, 97, 15, label, wsGroup, 0},
         {IDC_DIFFICULTY, "msctls_trackbar32", "", 109, 102, 85, 15, ticks, wsTabStop, 0},
         {IDC_DIFFICULTY_VALUE, "Static", "", 195, 102, 34, 15, label, wsGroup, 0},
         {IDC_NO_LAKES, "Button", "No La&kes", 7, 121, 97, 15, bsAutoCheckBox, wsTabStop, 0},
         {IDC_SYMMETRIC, "Button", "S&ymmetric", 109, 121, 97, 15, bsAutoCheckBox, wsTabStop, 0},
         {IDC_PROGRESS, "msctls_progress32", "", 7, 140, 222, 8, pbsSmooth, 0, 0},
         {1, "Button", "OK", 20, 158, 50, 14, bsDefPushButton, wsTabStop, 0},
         {IDC_USE_TEMPLATE, "Button", "Use Template ...", 83, 158, 70, 14, bsPushButton, wsTabStop, 0},
         {2, "Button", "Cancel", 166, 158, 50, 14, bsPushButton, wsTabStop, 0}});
}

TEST_F(CompiledResources, AboutDialogShowsTheBannerAndFourLines)
{
    // The decoded dialog is kept in a variable because two of its own texts are used as expected
    // values below.
    const Dialog about = decodeDialog(get(typeDialog, number(IDD_ABOUT)).data);
    // The last two rows take their text from the dialog itself, so for them the comparison covers
    // only place, size and style. With fewer than six controls, at throws while the list is being
    // built and the test fails before anything is compared.
    expectDialog(
        about, "About Kelvar", 187, 100,
        dsModalFrame | dsSetFont | ds3dLook | wsPopup | wsCaption | wsSysMenu,
        {{1, "Button", "OK", 68, 79, 50, 14, bsDefPushButton, wsTabStop, 0},
         {-1, "Static", std::to_string(IDB_BANNER), 7, 7, 173, 20, ssBitmap | ssCenterImage, 0,
          wsExClientEdge},
         {-1, "Static", "Orvo Cross Sums Puzzle", 7, 31, 173, 8, ssCenter | ssWordEllipsis, 0, 0},
         {-1, "Static", KELVAR_ABOUT_VERSION, 7, 42, 173, 8, ssCenter, 0, 0},
         {-1, "Static", about.controls.at(4).title.text.value_or(""), 7, 53, 173, 8, ssCenter, 0, 0},
         {-1, "Static", about.controls.at(5).title.text.value_or(""), 7, 64, 173, 8, ssCenter, 0, 0}});
    // The notice and contact lines are free text, but must be there and point to the tracker.
    EXPECT_NE(about.controls.at(4).title.text.value_or(""), "");
    // A numbered title counts as an empty text here, so it fails the search as well.
    EXPECT_NE(about.controls.at(5).title.text.value_or("").find("issue tracker"), std::string::npos);
}

// The rich edit shows its vertical bar only while the text does not fit.
TEST_F(CompiledResources, HelpDialogHoldsARichEditWithAVerticalScrollBar)
{
    // The rich edit class is registered by its own system library, which a program must load
    // before it can create this dialog. This is the one row that sets scrollBars.
    expectDialog(decodeDialog(get(typeDialog, number(IDD_MOUSE_AND_KEYBOARD)).data), "Mouse and Keyboard",
                 240, 246, dsModalFrame | dsSetFont | ds3dLook | wsPopup | wsCaption | wsSysMenu,
                 {{1, "Button", "OK", 95, 226, 50, 14, bsDefPushButton, wsTabStop, 0},
                  {IDC_HELP_TEXT, "RichEdit", "", 7, 10, 224, 211, esMultiline | esReadOnly, wsTabStop,
                   wsExClientEdge, wsVScroll}});
}

TEST_F(CompiledResources, EmbedTheGeneratedBitmapsTheHelpTextAndTheManifest)
{
    // The loop counts through the ids, so the bitmaps between these two constants must be numbered
    // without gaps, and each needs a file named after its number.
    for (std::uint16_t n = IDB_PLAIN_DIGITS; n <= IDB_ACTIVE_MARK_DIGITS; ++n) {
        const std::vector<std::uint8_t> file =
            readBytes(std::string(KELVAR_BITMAP_DIR) + "/bitmap" + std::to_string(n) + ".bmp");
        // Guards the begin() + 14 below, also when the file could not be opened and came back
        // empty. Being fatal, it ends the whole test.
        ASSERT_GT(file.size(), 14u);
        // A bitmap resource is its file without the 14-byte file header.
        EXPECT_EQ(get(typeBitmap, number(n)).data, std::vector<std::uint8_t>(file.begin() + 14, file.end()))
            << "bitmap " << n;
    }
    // The English text comes from the path the build passes in, the translations from the source
    // tree.
    const std::pair<std::uint16_t, std::string> helpTexts[] = {
        {IDR_HELP_TEXT, KELVAR_HELP_RTF},
        {IDR_HELP_TEXT_GERMAN, KELVAR_SOURCE_DIR "/resources/help.de.rtf"},
        {IDR_HELP_TEXT_FRENCH, KELVAR_SOURCE_DIR "/resources/help.fr.rtf"}};
    for (const auto& [id, file] : helpTexts) {
        // The type of these resources is the name "RTF", so get, which takes a numbered type,
        // cannot find them.
        const Resource* help = findResource(resources, ResourceId{0, "RTF"}, number(id));
        ASSERT_NE(help, nullptr) << "no resource " << id << " of type RTF";
        EXPECT_EQ(help->data, readBytes(file));
    }

    const std::vector<std::uint8_t>& group = get(typeGroupIcon, number(IDI_KELVAR)).data;
    // An icon group is a 6-byte header followed by 14 bytes for each image, so two images need at
    // least 34 bytes. The size must be known before the fixed offsets below are read.
    ASSERT_GE(group.size(), 6u + 2 * 14u);
    // Byte 4 is the low byte of the image count. Each entry begins with its width, so the widths
    // 32 and 16 stand at offsets 6 and 20.
    EXPECT_EQ(group[4], 2) << "two icon images";
    EXPECT_EQ(group[6], 32);
    EXPECT_EQ(group[6 + 14], 16);

    const std::vector<std::uint8_t>& manifestBytes = get(typeManifest, number(1)).data;
    const std::string manifest(manifestBytes.begin(), manifestBytes.end());
    // The search is for the exact spelling, including quotes and the single space, so reformatting
    // the manifest can fail it. Version 6 of the common controls is what gives a program the
    // themed controls.
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
}

// The version resource: the fixed numbers and the texts that Explorer shows, from the project's
// version.
TEST_F(CompiledResources, VersionInfoNamesTheProjectsVersionNameAndCopyright)
{
    constexpr std::uint16_t typeVersion = 16;
    const std::vector<std::uint8_t>& info = get(typeVersion, number(1)).data;
    // Puts four little-endian bytes together: BD 04 EF FE becomes 0xFEEF04BD. Through at, a
    // resource that is too short throws and fails the test instead of being read past its end.
    const auto dword = [&](std::size_t at) {
        return static_cast<std::uint32_t>(info.at(at) | info.at(at + 1) << 8 | info.at(at + 2) << 16 |
                                          info.at(at + 3) << 24);
    };
    // VS_FIXEDFILEINFO follows the key "VS_VERSION_INFO" at the next 4-byte boundary.
    const std::size_t fixed = (6 + 2 * 16 + 3) / 4 * 4;
    // Three 2-byte header fields and the key's 16 UTF-16 units, its zero included, end at 38; the
    // next multiple of 4 is 40. The signature there proves the offset before the version numbers
    // are read from it.
    ASSERT_EQ(dword(fixed), 0xFEEF04BDu);
    const std::uint32_t major = KELVAR_VERSION_MAJOR, minor = KELVAR_VERSION_MINOR,
                        patch = KELVAR_VERSION_PATCH;
    // Each version is two 32-bit values of two 16-bit parts. Version 2.3.4 would be 0x00020003 and
    // then 0x00040000, the fourth part being zero.
    for (const std::size_t at : {fixed + 8, fixed + 16}) { // file, then product version
        EXPECT_EQ(dword(at), major << 16 | minor);
        EXPECT_EQ(dword(at + 4), patch << 16);
    }
    // Widens each character by a zero byte, which is correct UTF-16 for ASCII only; the keys
    // looked up here are all ASCII.
    const auto utf16 = [](std::string_view text) {
        std::vector<std::uint8_t> bytes;
        for (const char c : text)
            bytes.insert(bytes.end(), {static_cast<std::uint8_t>(c), 0});
        return bytes;
    };
    // Each value follows its key, both ended by a zero and the value at a 4-byte boundary.
    const auto value = [&](std::string_view key) {
        // The key is searched for in the raw bytes without walking the nested blocks, so the first
        // occurrence counts.
        const std::vector<std::uint8_t> name = utf16(key);
        const auto found = std::search(info.begin(), info.end(), name.begin(), name.end());
        // Returning a text that names the key makes the comparison fail with a message that says
        // what is missing.
        if (found == info.end())
            return std::string("(no ") + std::string(key) + ")";
        // Skips the key and its 2-byte zero, then rounds up to a multiple of 4 from the start of
        // the resource. A key of 22 bytes found at 134 ends at 158 with its zero, so its value
        // starts at 160.
        std::size_t at = (static_cast<std::size_t>(found - info.begin()) + name.size() + 2 + 3) / 4 * 4;
        std::string text;
        // Reads 2-byte units up to the zero unit or the end of the data and keeps the low byte of
        // each, which suits ASCII values.
        for (; at + 1 < info.size() && (info[at] || info[at + 1]); at += 2)
            text += static_cast<char>(info[at]);
        return text;
    };
    EXPECT_EQ(value("FileVersion"), KELVAR_VERSION);
    EXPECT_EQ(value("ProductVersion"), KELVAR_VERSION);
    EXPECT_EQ(value("ProductName"), "Kelvar");
    EXPECT_EQ(value("OriginalFilename"), "Kelvar.exe");
    EXPECT_EQ(value("LegalCopyright"), "Copyright (C) the Kelvar developers");
}

} // namespace
} // namespace kelvar::res
