// The compiled UI model held against the compiled resource file, so the table that the front ends
// without Windows' resources build from can never drift from what Kelvar.exe shows: every menu
// item, accelerator, string and dialog control, and the kinds and roles the model adds.
#include "platform/UiModel.h"
#include "platform/TranslatedUiModel.h"
#include "platform/text/Language.h"
#include "platform/text/MnemonicText.h"
#include "resources/ResourceIds.h"
#include "tests/resources/ResFile.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>

namespace kelvar {
namespace {

// These are Windows' own numbers for the predefined types RT_MENU, RT_DIALOG and RT_ACCELERATOR,
// which a .res file stores as plain numbers.
constexpr std::uint16_t typeMenu = 4, typeDialog = 5, typeAccelerators = 9;

// ResourceId's equality compares the text too, so an id built here, with no text, matches only
// resources that are numbered and not named.
res::ResourceId number(std::uint16_t n)
{
    return res::ResourceId{n, std::nullopt};
}

// The key of a virtual-key code as Windows numbers them.
Key keyOfVirtualKey(std::uint16_t code)
{
    // Windows gives letters and digits their ASCII codes, so the distance from the first one is
    // the number of steps through Key: 'D' is three steps after Key::A.
    if (code >= 'A' && code <= 'Z')
        return keyAfter(Key::A, code - 'A');
    if (code >= '0' && code <= '9')
        return keyAfter(Key::Digit0, code - '0');
    // VK_F1 to VK_F12: 0x74 is four steps after F1, which is F5.
    if (code >= 0x70 && code <= 0x7B)
        return keyAfter(Key::F1, code - 0x70);
    // The digits of the numeric pad have codes of their own, apart from the digit row above.
    if (code >= 0x60 && code <= 0x69)
        return keyAfter(Key::NumPad0, code - 0x60);
    switch (code) {
    case 0x6B:
        return Key::Add;
    case 0x6D:
        return Key::Subtract;
    // VK_OEM_PLUS and VK_OEM_MINUS are the keys of the main block; 0x6B and 0x6D above are those
    // of the numeric pad.
    case 0xBB:
        return Key::Plus;
    case 0xBD:
        return Key::Minus;
    // A code this table doesn't know becomes None, which the accelerator test rejects, so a new
    // accelerator on another key needs a case here first.
    default:
        return Key::None;
    }
}

// Every menu, the bar included, with each mnemonic on one item only: a letter given twice in one
// menu would select the first item and never reach the second.
void expectUniqueMnemonics(std::span<const ui::MenuItem> items, const std::string& menu)
{
    // The map is new for each call, so the same letter may stand in a popup and in the menu that
    // holds it.
    std::map<char32_t, std::string_view> seen;
    for (const ui::MenuItem& item : items) {
        if (item.mnemonic != 0) {
            // emplace leaves an existing entry alone and returns it with false, so on a duplicate
            // `at` still names the first item with the letter, for the message.
            const auto [at, fresh] = seen.emplace(item.mnemonic, item.text);
            EXPECT_TRUE(fresh) << menu << ": \"" << item.text << "\" takes '" << utf8(item.mnemonic)
                               << "' of \"" << at->second << "\"";
        }
        // The popup's own letter has been counted in this menu by now; its items are a menu of
        // their own, named in failures by the popup's text.
        if (item.kind == ui::ItemKind::Popup)
            expectUniqueMnemonics(item.items, std::string(item.text));
    }
}

// In English and in every built-in language, the desktop's menus and the page's.
TEST(UiModelMenus, EveryMenusMnemonicsAreUniqueInEveryLanguage)
{
    expectUniqueMnemonics(ui::model().menuBar, "the menu bar");
    expectUniqueMnemonics(ui::model().webMenuBar, "the page's menu bar");
    for (const std::string_view language : builtInLanguages()) {
        // The menus have the same names in every language, so only this trace tells which
        // translation failed.
        SCOPED_TRACE(std::string(language));
        const ui::TranslatedModel translated(ui::model(), catalogOf(language));
        expectUniqueMnemonics(translated.model().menuBar, "the menu bar");
        expectUniqueMnemonics(translated.model().webMenuBar, "the page's menu bar");
    }
}

// Each test of this fixture gets its own freshly parsed copy of the compiled resources. Without a
// compiled file the tests are skipped rather than passed, so a build that checks nothing shows as
// such.
class UiModelAgainstTheResFile : public testing::Test {
protected:
    void SetUp() override
    {
#ifdef KELVAR_RES_FILE
        // A missing or malformed file throws out of SetUp, which GoogleTest reports as a failure
        // of the test.
        resources = res::readResFile(KELVAR_RES_FILE);
#else
        // A skip in SetUp keeps the test's body from running, so get() is never asked to search
        // the empty list.
        GTEST_SKIP() << "no resource compiler: the resource script was not compiled";
#endif
    }

    // The reference points into `resources` and stays good as long as the fixture leaves that
    // vector alone. A missing resource throws because the ASSERT macros work only in functions
    // that return void.
    const res::Resource& get(std::uint16_t type, std::uint16_t name) const
    {
        const res::Resource* r = res::findResource(resources, number(type), number(name));
        if (!r)
            throw std::runtime_error("resource missing");
        return *r;
    }

    std::vector<res::Resource> resources;
};

// Walks both menus side by side; gathers the model's checked items.
void expectSameMenu(std::span<const ui::MenuItem> model, const std::vector<res::MenuItem>& compiled,
                    const std::string& path, std::map<CommandId, ui::ItemKind>& kinds)
{
    // MF_POPUP, which the decoder leaves in the flags.
    constexpr std::uint16_t popup = 0x10;
    // The loop indexes both lists with one counter, so a difference in length has to end the
    // comparison of this menu. It ends only this call: the caller goes on with its next item.
    ASSERT_EQ(model.size(), compiled.size()) << path;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const ui::MenuItem& item = model[i];
        const res::MenuItem& expected = compiled[i];
        SCOPED_TRACE(testing::Message() << path << " item " << i << " \"" << expected.text << "\"");
        // The compiled text holds the label and the shortcut with a tab between them, while the
        // model keeps them apart. "&Open" with the shortcut "Ctrl+O" is joined to "&Open\tCtrl+O"
        // for the comparison.
        std::string text(item.text);
        if (!item.shortcut.empty())
            text.append("\t").append(item.shortcut);
        EXPECT_EQ(text, expected.text);
        // The mnemonic is the character after the first '&', in lower case: "&Zoom" gives 'z'. A
        // text without '&' must have 0 in the model.
        const std::size_t mark = expected.text.find('&');
        EXPECT_EQ(item.mnemonic, mark == std::string::npos ? 0 : std::tolower(expected.text[mark + 1]));
        // Popups are tested for first because they too have the id 0, and the id alone wouldn't
        // tell them from separators.
        if (expected.flags & popup) {
            EXPECT_EQ(item.kind, ui::ItemKind::Popup);
            expectSameMenu(item.items, expected.items, path + "/" + expected.text, kinds);
        } else if (expected.id == 0 && expected.text.empty()) {
            EXPECT_EQ(item.kind, ui::ItemKind::Separator);
        } else {
            EXPECT_EQ(item.command, expected.id);
            // Only items that carry a command are gathered, keyed by the command, so one that
            // stands in two menus is kept once, with the kind seen last.
            kinds[item.command] = item.kind;
        }
    }
}

TEST_F(UiModelAgainstTheResFile, MenusHoldTheSameItemsTextsAndIdsAndTheShellsChecksAsKinds)
{
    std::map<CommandId, ui::ItemKind> kinds;
    expectSameMenu(ui::model().menuBar, res::decodeMenu(get(typeMenu, IDR_MAIN_MENU).data), "", kinds);
    // The items the shell checks: the lock, the marks and the switches alone, the cell's value one
    // of eleven, the zoom's size one of five.
    std::map<CommandId, ui::ItemKind> checked;
    // Plain commands are dropped, so the comparison of the two maps fails both for a checkable
    // item that is missing and for one that is there but not expected.
    for (const auto& [command, kind] : kinds)
        if (kind != ui::ItemKind::Command)
            checked[command] = kind;
    std::map<CommandId, ui::ItemKind> expected{{IDM_LOCK, ui::ItemKind::Check},
                                               {IDM_CLEAR, ui::ItemKind::Radio},
                                               {IDM_TRACK_MOUSE, ui::ItemKind::Check},
                                               {IDM_AUTO_LOCK, ui::ItemKind::Check},
                                               {IDM_SHOW_COMBINATIONS, ui::ItemKind::Check},
                                               {IDM_HIGHLIGHT_FIELDS, ui::ItemKind::Check},
                                               {IDM_ERROR_MARKS_WITHOUT_COLOUR, ui::ItemKind::Check},
                                               {IDM_CONTINUE_AT_START, ui::ItemKind::Check},
                                               {IDM_SHOW_CLOCK, ui::ItemKind::Check},

                                               {IDM_FIT_TO_WINDOW, ui::ItemKind::Check}};
    // This loop and the two below rely on the ids of each group being consecutive in
    // ResourceIds.h; a gap would put an id into `expected` that no menu item has.
    for (CommandId size = IDM_ZOOM_100; size <= IDM_ZOOM_400; ++size)
        expected[size] = ui::ItemKind::Radio;
    for (CommandId value = IDM_VALUE_1; value <= IDM_VALUE_9; ++value)
        expected[value] = ui::ItemKind::Radio;
    for (CommandId mark = IDM_MARK_1; mark <= IDM_MARK_9; ++mark)
        expected[mark] = ui::ItemKind::Check;
    EXPECT_EQ(checked, expected);
}

// Entries are compared by position, so the model must keep the order of the compiled table as well
// as its contents.
TEST_F(UiModelAgainstTheResFile, AcceleratorsAreTheSameKeysWithTheSameModifiers)
{
    // The FVIRTKEY, FSHIFT, FCONTROL and FALT bits of a compiled entry.
    constexpr std::uint16_t virtKey = 0x01, shift = 0x04, control = 0x08, alt = 0x10;
    const std::vector<res::Accelerator> compiled =
        res::decodeAccelerators(get(typeAccelerators, IDR_ACCELERATORS).data);
    const std::span<const ui::Accelerator> model = ui::model().accelerators;
    ASSERT_EQ(model.size(), compiled.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        // Without FVIRTKEY the entry's key would be a character code, and keyOfVirtualKey would
        // misread it.
        EXPECT_TRUE(compiled[i].flags & virtKey);
        EXPECT_EQ(model[i].key, keyOfVirtualKey(compiled[i].key));
        // An unknown code gives None, and a None in the model would then compare equal; this line
        // keeps such a pair from passing.
        EXPECT_NE(model[i].key, Key::None);
        EXPECT_EQ(holds(model[i].modifiers, ModifierKeys::Shift), (compiled[i].flags & shift) != 0);
        EXPECT_EQ(holds(model[i].modifiers, ModifierKeys::Control), (compiled[i].flags & control) != 0);
        EXPECT_EQ(holds(model[i].modifiers, ModifierKeys::Alt), (compiled[i].flags & alt) != 0);
        EXPECT_EQ(model[i].command, compiled[i].command);
    }
}

TEST_F(UiModelAgainstTheResFile, StringsAreTheStringTableAndAreFoundById)
{
    std::map<std::uint16_t, std::string> model;
    for (const ui::StringEntry& entry : ui::model().strings)
        model[entry.id] = std::string(entry.text);
    // decodeStringTables leaves empty strings out, so an empty entry in the model fails here as a
    // difference.
    EXPECT_EQ(model, res::decodeStringTables(resources));
    // The lookup is tried with an id that has a text and one that has none, which must give an
    // empty text.
    EXPECT_EQ(ui::model().string(IDM_FILL_AGAIN), "Create a new puzzle based on current table");
    EXPECT_EQ(ui::model().string(1), "");
}

// The role a compiled control has by its class and style.
ui::ControlRole roleOf(const res::DialogControl& control)
{
    // The low four bits of the style tell the kinds of one window class apart: BS_AUTOCHECKBOX for
    // buttons, SS_BITMAP for statics. A button with the style 0x50010003 gives 3 and is a check
    // box.
    constexpr std::uint32_t typeMask = 0xF, autoCheckBox = 3, ssBitmap = 0xE;
    // Windows compares class names without regard to case, so a copy in capitals is compared. The
    // cast to unsigned char is needed because toupper is undefined for negative values.
    std::string name = control.className;
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == "MSCTLS_TRACKBAR32")
        return ui::ControlRole::Trackbar;
    if (name == "MSCTLS_PROGRESS32")
        return ui::ControlRole::ProgressBar;
    if (name == "RICHEDIT")
        return ui::ControlRole::RichText;
    // Every button that isn't an automatic check box, the default push button included, has the
    // role Button.
    if (name == "BUTTON")
        return (control.style & typeMask) == autoCheckBox ? ui::ControlRole::CheckBox
                                                          : ui::ControlRole::Button;
    // Any class not caught above is taken for a static, so a new class in a dialog needs its own
    // test before this line.
    return (control.style & typeMask) == ssBitmap ? ui::ControlRole::Picture : ui::ControlRole::Label;
}

TEST_F(UiModelAgainstTheResFile, DialogsHoldTheSameControlsInTabOrderByRoleRowAndColumn)
{
    // The value 1 means a default button, centred text or automatic ticks, depending on the class.
    // That is why the checks below ask for the role before they read the bit.
    constexpr std::uint32_t defaultButton = 1, ssCenter = 1, tbsAutoTicks = 1, wsExClientEdge = 0x200;
    for (const DialogId id : {IDD_NEW_PUZZLE, IDD_ABOUT, IDD_MOUSE_AND_KEYBOARD}) {
        SCOPED_TRACE(testing::Message() << "dialog " << id);
        const res::Dialog compiled = res::decodeDialog(get(typeDialog, id).data);
        const ui::Dialog* model = ui::model().dialog(id);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->caption, compiled.caption);
        ASSERT_EQ(model->controls.size(), compiled.controls.size());
        std::map<int, int> rowOfTop;                  // the compiled top edge of each model row
        std::map<int, std::map<int, int>> columnsAtX; // each row's columns by left edge
        // The ids are gathered before the controls are compared, because a trackbar's value label
        // is looked for among all controls, wherever it stands in the order.
        std::set<std::int32_t> ids;
        for (const res::DialogControl& c : compiled.controls)
            ids.insert(c.id);
        for (std::size_t i = 0; i < compiled.controls.size(); ++i) {
            const res::DialogControl& expected = compiled.controls[i];
            const ui::DialogControl& control = model->controls[i];
            SCOPED_TRACE(testing::Message() << "control " << i << " (id " << expected.id << ")");
            EXPECT_EQ(control.id, expected.id);
            EXPECT_EQ(control.role, roleOf(expected));
            // A compiled title is either a text or a number; a number names the picture the
            // control shows.
            if (expected.title.text)
                EXPECT_EQ(control.text, *expected.title.text);
            else
                EXPECT_EQ(control.picture, expected.title.number);
            const bool button = control.role == ui::ControlRole::Button;
            EXPECT_EQ(control.isDefault, button && (expected.style & 0xF) == defaultButton);
            EXPECT_EQ(control.centred,
                      control.role == ui::ControlRole::Label && (expected.style & 0xF) == ssCenter);
            EXPECT_EQ(control.framed, (expected.exStyle & wsExClientEdge) != 0);
            EXPECT_EQ(control.ticks,
                      control.role == ui::ControlRole::Trackbar && (expected.style & tbsAutoTicks));
            // A trackbar's value label is the control with the next id: a trackbar 1010 has the
            // label 1011 if the dialog holds that id, else -1.
            EXPECT_EQ(control.valueLabel,
                      control.role == ui::ControlRole::Trackbar && ids.contains(expected.id + 1)
                          ? expected.id + 1
                          : -1);
            // Dialog units are a quarter of the average character width and an eighth of the
            // character height, so 50 x 14 units are 12.5 characters by 1.75 lines. Division by 4
            // and 8 is exact in binary, which makes the strict comparison fair.
            EXPECT_DOUBLE_EQ(control.widthChars, expected.width / 4.0);
            EXPECT_DOUBLE_EQ(control.heightLines, expected.height / 8.0);
            // Buttons take no part in the grid of rows and columns checked below.
            if (button)
                continue;
            // One row for each top edge, in the order of the edges.
            const auto [row, added] = rowOfTop.emplace(expected.y, control.row);
            // The first control with a top edge sets the row for that edge, and each later one at
            // the same height must agree with it.
            EXPECT_EQ(row->second, control.row);
            columnsAtX[control.row][expected.x] = control.column;
        }
        // The map runs from the smallest top edge to the largest, so tops of 7, 20 and 33 must
        // have the rows 0, 1 and 2, with none shared or left out.
        int previous = -1;
        for (const auto& [top, row] : rowOfTop) {
            EXPECT_EQ(row, previous + 1) << "the row at " << top;
            previous = row;
        }
        // Columns left to right from 0; a control alone in its row spans the widest row's.
        std::size_t widest = 1;
        // The inner maps are sorted by left edge, so counting up from 0 checks the order and the
        // absence of gaps together. `widest` starts at 1, so a dialog without such rows still has
        // one column.
        for (const auto& [row, columns] : columnsAtX) {
            widest = std::max(widest, columns.size());
            int column = 0;
            for (const auto& [x, at] : columns)
                EXPECT_EQ(at, column++) << "row " << row << " at " << x;
        }
        EXPECT_EQ(model->columns, static_cast<int>(widest));
        // The spans need a second pass, since the number of columns is known only after every row
        // has been gathered.
        for (const ui::DialogControl& control : model->controls) {
            if (control.role == ui::ControlRole::Button)
                continue;
            EXPECT_EQ(control.columnSpan, columnsAtX[control.row].size() == 1 ? model->columns : 1)
                << "control " << control.id;
        }
    }
}

} // namespace
} // namespace kelvar
