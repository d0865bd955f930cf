// The player's keys, mouse and wheel on a small board: where the active cell goes, which values
// and locks the cells end with, the menus popped up, and the Cell menu after it all.
#include "tests/shell/PlayingShell.h"

#include "platform/Keys.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Screen points of the fake window, whose client area starts at (104, 92).
constexpr Point screen(int x, int y)
{
    // Adds the client area's origin to a client point, because menus are popped up in screen
    // coordinates. A right click in the middle of P(2, 6) is client (162, 62) and so expects the
    // menu at screen (266, 154).
    return Point{104 + x, 92 + y};
}

// The set of keys held while a key event is performed, given as the second argument of key(). The
// cases for the Shift and Ctrl keys themselves pass it too, so that the key already counts as held
// during its own key-down.
const std::set<Key> Shift = {Key::Shift};
const std::set<Key> Control = {Key::Control};
// The two bits live in different fields, shell.shellFlags and shell.app.appFlags, as the repaint
// tests below set them. A case carries both in one byte, so the hovering cases depend on the two
// bits being different.
constexpr std::uint8_t Hovering = ShellFlags{AppActive} | AppFlags{TrackMouse};

// clang-format off
const PlayCase PlayCases[] = {
    // Arrow moves.
    {"right wraps past the border column", 0, {}, P(1, 6), {key(Key::Right)}, P(1, 1), {}, {}},
    {"left wraps to the last digit cell of the row", 0, {}, P(1, 1), {key(Key::Left)}, P(1, 6), {}, {}},
    {"right skips the clue inside the row", 0, {}, P(1, 3), {key(Key::Right)}, P(1, 5), {}, {}},
    {"left skips the clue inside the row", 0, {}, P(2, 5), {key(Key::Left)}, P(2, 3), {}, {}},
    {"down wraps to the topmost digit cell", 0, {}, P(2, 2), {key(Key::Down)}, P(1, 2), {}, {}},
    {"up wraps to the lowest digit cell", 0, {}, P(1, 2), {key(Key::Up)}, P(2, 2), {}, {}},
    {"a lap of the row comes back to the start", 0, {}, P(2, 3),
     {key(Key::Right), key(Key::Right), key(Key::Right), key(Key::Right), key(Key::Right)}, P(2, 3), {}, {}},
    {"shift over three moves locks the cells with values, its key-down the start first", 0,
     {{P(1, 1), 3}, {P(1, 2), 5}, {P(1, 5), 1}}, P(1, 1),
     {key(Key::Shift, Shift), key(Key::Right, Shift), key(Key::Right, Shift), key(Key::Right, Shift)}, P(1, 5),
     {{P(1, 1), 3, true}, {P(1, 2), 5, true}, {P(1, 5), 1, true}}, {}},
    {"ctrl while moving unlocks the cell reached", 0, {{P(1, 2), 5, true}}, P(1, 1),
     {key(Key::Right, Control)}, P(1, 2), {{P(1, 2), 5}}, {}},
    {"shift wins over ctrl", 0, {{P(1, 2), 5}}, P(1, 1), {key(Key::Right, {Key::Shift, Key::Control})}, P(1, 2),
     {{P(1, 2), 5, true}}, {}},
    {"a plain move leaves locks alone", 0, {{P(1, 1), 4}, {P(1, 2), 5, true}}, P(1, 1), {key(Key::Right)},
     P(1, 2), {{P(1, 1), 4}, {P(1, 2), 5, true}}, {}},
    {"auto lock locks a 5 left behind and not an empty cell", AutoLock, {{P(1, 1), 5}}, P(1, 1),
     {key(Key::Right), key(Key::Right)}, P(1, 3), {{P(1, 1), 5, true}}, {}},

    // Locks and values from the keyboard.
    {"a locked cell ignores 7, page up, the number pad and the wheel", 0, {{P(1, 1), 3, true}}, P(1, 1),
     {key(keyAfter(Key::Digit0, 7)), key(Key::PageUp), key(Key::PageDown), key(keyAfter(Key::NumPad0, 7)), key(Key::Add), key(Key::Subtract),
      key(Key::Digit0), key(Key::NumPad0), wheel(120), wheel(-240)},
     P(1, 1), {{P(1, 1), 3, true}}, {}},
    {"space unlocks a locked cell, then 7 sets it", 0, {{P(1, 1), 3, true}}, P(1, 1),
     {key(Key::Space), key(keyAfter(Key::Digit0, 7))}, P(1, 1), {{P(1, 1), 7}}, {}},
    {"number pad star locks", 0, {{P(1, 1), 3}}, P(1, 1), {key(Key::Multiply)}, P(1, 1),
     {{P(1, 1), 3, true}}, {}},
    {"space on an empty cell locks nothing", 0, {}, P(1, 1), {key(Key::Space)}, P(1, 1), {}, {}},
    {"the shift key-down locks the active cell", 0, {{P(2, 2), 8}}, P(2, 2), {key(Key::Shift, Shift)}, P(2, 2),
     {{P(2, 2), 8, true}}, {}},
    {"the shift key-down refuses an empty cell", 0, {}, P(2, 2), {key(Key::Shift, Shift)}, P(2, 2), {}, {}},
    {"the ctrl key-down unlocks the active cell", 0, {{P(2, 2), 8, true}}, P(2, 2),
     {key(Key::Control, Control)}, P(2, 2), {{P(2, 2), 8}}, {}},
    {"a digit sets the value", 0, {}, P(1, 2), {key(keyAfter(Key::Digit0, 4))}, P(1, 2), {{P(1, 2), 4}}, {}},
    {"a number pad digit sets the value", 0, {}, P(1, 2), {key(keyAfter(Key::NumPad0, 9))}, P(1, 2), {{P(1, 2), 9}}, {}},
    {"0 clears", 0, {{P(1, 2), 4}}, P(1, 2), {key(Key::Digit0)}, P(1, 2), {}, {}},
    {"number pad 0 clears", 0, {{P(1, 2), 4}}, P(1, 2), {key(Key::NumPad0)}, P(1, 2), {}, {}},
    {"page down on empty gives 9", 0, {}, P(1, 2), {key(Key::PageDown)}, P(1, 2), {{P(1, 2), 9}}, {}},
    {"page up on 9 gives empty", 0, {{P(1, 2), 9}}, P(1, 2), {key(Key::PageUp)}, P(1, 2), {}, {}},
    {"page up on empty gives 1", 0, {}, P(1, 2), {key(Key::PageUp)}, P(1, 2), {{P(1, 2), 1}}, {}},
    {"page down on 1 gives empty", 0, {{P(1, 2), 1}}, P(1, 2), {key(Key::PageDown)}, P(1, 2), {}, {}},
    {"number pad plus and minus step the value", 0, {{P(1, 2), 4}}, P(1, 2),
     {key(Key::Add), key(Key::Add), key(Key::Subtract)}, P(1, 2), {{P(1, 2), 5}}, {}},
    {"other keys do nothing", 0, {{P(1, 2), 4}}, P(1, 2), {key(Key::A), key(Key::F1), key(Key::Escape), key(Key::Alt)},
     P(1, 2), {{P(1, 2), 4}}, {}},

    // The wheel.
    {"a wheel notch toward the player on 1 gives empty", 0, {{P(1, 2), 1}}, P(1, 2), {wheel(-120)}, P(1, 2),
     {}, {}},
    {"a wheel notch away from the player on empty gives 1", 0, {}, P(1, 2), {wheel(120)}, P(1, 2),
     {{P(1, 2), 1}}, {}},
    {"half a notch stores the same value", 0, {{P(1, 2), 6}}, P(1, 2), {wheel(60), wheel(-119)}, P(1, 2),
     {{P(1, 2), 6}}, {}},
    {"two notches at once step twice", 0, {{P(1, 2), 8}}, P(1, 2), {wheel(240)}, P(1, 2), {}, {}},
    {"three notches back run past empty", 0, {{P(1, 2), 2}}, P(1, 2), {wheel(-360)}, P(1, 2), {{P(1, 2), 9}},
     {}},
    {"half notches are not summed", 0, {{P(1, 2), 6}}, P(1, 2), {wheel(60), wheel(60), wheel(100)}, P(1, 2),
     {{P(1, 2), 6}}, {}},

    // Hovering.
    {"with track mouse each cell hovered becomes active", Hovering, {}, P(1, 1),
     {moveTo(P(1, 2)), moveTo(P(2, 3))}, P(2, 3), {}, {}},
    {"without track mouse hovering keeps the active cell", AppActive, {}, P(1, 1), {moveTo(P(2, 3))}, P(1, 1),
     {}, {}},
    {"hovering with shift locks the cells passed that hold values", Hovering, {{P(1, 2), 5}, {P(1, 3), 8}},
     P(1, 1), {moveTo(P(1, 2), ModifierKeys::Shift), moveTo(P(1, 3), ModifierKeys::Shift), moveTo(P(2, 3), ModifierKeys::Shift)},
     P(2, 3), {{P(1, 2), 5, true}, {P(1, 3), 8, true}}, {}},
    {"hovering with shift locks the active cell at once", Hovering, {{P(1, 1), 3}}, P(1, 1),
     {moveTo(P(1, 1), ModifierKeys::Shift)}, P(1, 1), {{P(1, 1), 3, true}}, {}},
    {"hovering with shift locks without track mouse too", AppActive, {{P(2, 5), 3}}, P(1, 1),
     {moveTo(P(2, 5), ModifierKeys::Shift)}, P(1, 1), {{P(2, 5), 3, true}}, {}},
    {"hovering with ctrl unlocks", AppActive, {{P(2, 5), 3, true}, {P(1, 1), 2, true}}, P(1, 1),
     {moveTo(P(2, 5), ModifierKeys::Control), moveTo(P(1, 1), ModifierKeys::Control)}, P(1, 1), {{P(2, 5), 3}, {P(1, 1), 2}},
     {}},
    {"hovering with ctrl and track mouse unlocks the cells passed", Hovering, {{P(2, 5), 3, true}}, P(1, 1),
     {moveTo(P(2, 5), ModifierKeys::Control)}, P(2, 5), {{P(2, 5), 3}}, {}},
    {"hovering with shift and ctrl locks", Hovering, {{P(2, 5), 3}}, P(1, 1),
     {moveTo(P(2, 5), ModifierKeys::Shift | ModifierKeys::Control)}, P(2, 5), {{P(2, 5), 3, true}}, {}},
    {"hovering with shift and ctrl keeps a lock", AppActive, {{P(2, 5), 3, true}}, P(1, 1),
     {moveTo(P(2, 5), ModifierKeys::Shift | ModifierKeys::Control)}, P(1, 1), {{P(2, 5), 3, true}}, {}},
    {"while another program is active hovering does nothing", TrackMouse, {{P(2, 5), 3}}, P(1, 1),
     {moveTo(P(2, 5), ModifierKeys::Shift)}, P(1, 1), {{P(2, 5), 3}}, {}},
    {"hovering over clues, blocks and off the board does nothing", Hovering, {{P(1, 1), 3}}, P(1, 1),
     {moveTo(P(0, 1), ModifierKeys::Shift), moveTo(P(1, 4), ModifierKeys::Shift), moveTo(P(0, 0), ModifierKeys::Shift),
      PlayEvent{PlayEvent::Move, 175, 12, ModifierKeys::Shift, {}}, PlayEvent{PlayEvent::Move, -1, -1, ModifierKeys::Shift, {}},
      PlayEvent{PlayEvent::Move, 12, 75, ModifierKeys::Shift, {}}},
     P(1, 1), {{P(1, 1), 3}}, {}},

    {"F5 turns hovering on at once", AppActive, {}, P(1, 1), {command(IDM_TRACK_MOUSE), moveTo(P(2, 3))},
     P(2, 3), {}, {}},
    {"F5 again turns it off at once", Hovering, {}, P(1, 1), {command(IDM_TRACK_MOUSE), moveTo(P(2, 3))},
     P(1, 1), {}, {}},

    // Clicks.
    {"a click on another cell activates it without locking", 0, {{P(1, 2), 5}}, P(1, 1), {clickOn(P(1, 2))},
     P(1, 2), {{P(1, 2), 5}}, {}},
    {"a second click on it toggles the lock", 0, {{P(1, 2), 5}}, P(1, 1),
     {clickOn(P(1, 2)), clickOn(P(1, 2))}, P(1, 2), {{P(1, 2), 5, true}}, {}},
    {"a click on the active cell toggles its lock", 0, {{P(1, 1), 3, true}}, P(1, 1), {clickOn(P(1, 1))},
     P(1, 1), {{P(1, 1), 3}}, {}},
    {"with track mouse the hover activates and the click locks", Hovering, {{P(2, 2), 8}}, P(1, 1),
     {moveTo(P(2, 2)), clickOn(P(2, 2))}, P(2, 2), {{P(2, 2), 8, true}}, {}},
    {"clicks on clues, blocks and off the board do nothing", 0, {{P(1, 1), 3}}, P(1, 1),
     {clickOn(P(0, 2)), clickOn(P(2, 4)), PlayEvent{PlayEvent::LeftClick, 200, 200, ModifierKeys::None, {}}}, P(1, 1),
     {{P(1, 1), 3}}, {}},

    // Taps of a finger or a pen.
    {"a tap on another cell activates it without locking", 0, {{P(1, 2), 5}}, P(1, 1), {tapOn(P(1, 2))},
     P(1, 2), {{P(1, 2), 5}}, {}},
    {"taps on the active cell change nothing", 0, {{P(1, 1), 3}, {P(1, 2), 4, true}}, P(1, 1),
     {tapOn(P(1, 1)), tapOn(P(1, 2)), tapOn(P(1, 2))}, P(1, 2), {{P(1, 1), 3}, {P(1, 2), 4, true}}, {}},
    {"taps on clues, blocks and off the board do nothing", 0, {}, P(1, 1),
     {tapOn(P(0, 2)), tapOn(P(2, 4)), PlayEvent{PlayEvent::Tap, 200, 200, ModifierKeys::None, {}}}, P(1, 1), {}, {}},

    // The context menu.
    {"a right click on a clue shows no menu", 0, {}, P(1, 1), {rightClickOn(P(1, 4)), rightClickOn(P(0, 0))},
     P(1, 1), {}, {}},
    {"a right click off the board shows no menu", 0, {}, P(1, 1),
     {PlayEvent{PlayEvent::RightClick, 175, 75, ModifierKeys::None, {}}}, P(1, 1), {}, {}},
    {"a right click on another digit cell activates it, then shows the menu there", 0, {{P(2, 6), 1, true}},
     P(1, 1), {rightClickOn(P(2, 6))}, P(2, 6), {{P(2, 6), 1, true}},
     {{screen(162, 62), TrackButton::Right}}},
    {"a right click on the active cell shows the menu", 0, {}, P(1, 1), {rightClickOn(P(1, 1))}, P(1, 1), {},
     {{screen(37, 37), TrackButton::Right}}},
    {"enter shows the menu at the active cell's lower right pixel", 0, {}, P(1, 2), {key(Key::Return)}, P(1, 2),
     {}, {{screen(74, 49), TrackButton::Left}}},
    {"the menu key shows the menu there too, on a locked cell", 0, {{P(2, 6), 1, true}}, P(2, 6),
     {key(Key::Apps)}, P(2, 6), {{P(2, 6), 1, true}}, {{screen(174, 74), TrackButton::Left}}},
};
// clang-format on

class Play : public testing::TestWithParam<PlayCase> {};

// A case reads in order: name, flags, cells at the start, active cell at the start, events, then
// the active cell, the digit cells and the menus expected at the end. Cells are given as row, then
// column, and a digit cell left out of a list is an empty one. For example, three notches back
// from 2 are -360 / 120 = -3 steps through 1 and empty to 9, since empty lies between 1 and 9 in
// both directions.
TEST_P(Play, EndsWithTheCellsTheActiveCellAndTheMenus)
{
    // The whole end state is compared, not only what the case is about, so an event that also
    // changed a neighbouring cell or popped up an extra menu fails the case.
    expectPlayCase(GetParam());
}

// GoogleTest takes only letters, digits and underscores in these names and refuses duplicates. The
// sentence naming a case therefore cannot serve as it stands, and two new cases must not differ in
// punctuation alone.
INSTANTIATE_TEST_SUITE_P(Cases, Play, testing::ValuesIn(PlayCases), playCaseName);

// A wheel turn of 60 is half a notch, and whole-number division by 120 makes it 0 steps. The cell
// keeps its 6, yet the store still goes through and brings the repaint and the menu update with
// it.
TEST(CellInputRepaint, TheWheelRepaintsTheCellEvenWhenItStoresTheSameValue)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 2), 6}}, P(1, 2));
    // Starting the board has already filled the Cell menu. Emptied here, it can match the last
    // check only if the wheel itself builds it again.
    playing.fakes.cellMenu.items.clear();
    // Zero is what a window procedure returns for a wheel message it has handled.
    EXPECT_EQ(onMouseWheel(playing.shell, 60), 0);
    // Cells are 25 pixels square, so row 1, column 2 covers x 50 to 75 and y 25 to 50, with the
    // right and bottom edges outside the cell.
    EXPECT_EQ(playing.invalidated(), (std::vector<Rect>{{50, 25, 75, 50}}));
    EXPECT_EQ(cellMenuItems(playing.fakes.cellMenu), cellMenuFor(playing.cell(P(1, 2))));
}

// With Track Mouse off the active cell stays at P(1, 1), so the cell to look for in the repaints
// is the one under the pointer, even though no modifier is held and nothing about it changes.
TEST(CellInputRepaint, HoveringWithoutTrackMouseRepaintsTheCellUnderThePointerOnEveryMove)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {}, P(1, 1));
    // Hovering is ignored unless the program is active, so this flag has to be set before the
    // first move. Track Mouse is left out on purpose.
    playing.shell.shellFlags = AppActive;
    playing.perform(moveTo(P(2, 3)));
    playing.perform(moveTo(P(2, 3)));
    // The same rectangle is expected twice, once for each move. Skipping the second repaint
    // because the pointer stayed in the cell would fail here.
    EXPECT_EQ(playing.invalidated(), (std::vector<Rect>{{75, 50, 100, 75}, {75, 50, 100, 75}}));
}

// The counterpart to the test above: once the pointer is on the active cell and Track Mouse is on,
// a move costs a repaint only when it changes the lock.
TEST(CellInputRepaint, HoveringOverTheActiveCellWithTrackMouseRepaintsOnlyALockChange)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 1), 3}}, P(1, 1));
    // The flags go in after the board is started, one into the shell's field and one into the
    // game's. Both are needed for a hover to be able to activate a cell.
    playing.shell.shellFlags = AppActive;
    playing.shell.app.appFlags = TrackMouse;
    // An empty menu shows two things below: that moves without a change leave it alone, and that
    // the lock change rebuilds it.
    playing.fakes.cellMenu.items.clear();
    playing.perform(moveTo(P(1, 1)));
    playing.perform(moveTo(P(1, 1), ModifierKeys::Control)); // not locked: nothing to unlock
    // Checked before Shift comes into play, because the lock that follows does repaint and would
    // hide a needless repaint by the first two moves.
    EXPECT_TRUE(playing.invalidated().empty());
    EXPECT_TRUE(playing.fakes.cellMenu.items.empty());

    // The cell holds a 3, which it must for this to work: Shift refuses to lock an empty cell, and
    // then no repaint would come at all.
    playing.perform(moveTo(P(1, 1), ModifierKeys::Shift));
    playing.perform(moveTo(P(1, 1), ModifierKeys::Shift)); // already locked
    // Two moves but one rectangle: the first sets the lock, the second finds it set and changes
    // nothing.
    EXPECT_EQ(playing.invalidated(), (std::vector<Rect>{{25, 25, 50, 50}}));
    EXPECT_EQ(cellMenuItems(playing.fakes.cellMenu), cellMenuFor(playing.cell(P(1, 1))));
}

// A board is in play but no cell is active, so each handler has to check the active position
// before using it as an index into the board.
TEST(CellInputWithoutActiveCell, KeysMouseAndWheelDoNothing)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 1), 3}}, NoCell);
    // One key for each kind of action: moving, locking, the menu, stepping the value and setting
    // it. They go straight to the handler, so no modifier is set up as held.
    for (const Key k :
         {Key::Right, Key::Down, Key::Space, Key::Shift, Key::Return, Key::PageUp, keyAfter(Key::Digit0, 5)})
        onKeyDown(playing.shell, k);
    EXPECT_EQ(onMouseWheel(playing.shell, 120), 0);
    // The 3 must still be there and unlocked, which shows that Space, Shift and the digit did not
    // fall on some other cell in place of the missing active one.
    EXPECT_EQ(playing.digitCells(), playing.digitCellsWith({{P(1, 1), 3}}));
    EXPECT_EQ(playing.shell.app.activePos, NoCell);
    EXPECT_TRUE(playing.invalidated().empty());
    EXPECT_TRUE(playing.fakes.cellMenu.popUps.empty());
}

// No board is started here, so the board pointer is null all through the test and each handler has
// to notice that before it looks up a cell.
TEST(CellInputWithoutBoard, MouseMessagesDoNothing)
{
    PlayingShell playing;
    // With both flags set, neither an inactive program nor a switched off Track Mouse can be what
    // stops the move. Only the missing board is left as the reason.
    playing.shell.shellFlags = AppActive;
    playing.shell.app.appFlags = TrackMouse;
    onMouseMove(playing.shell, 10, 10, ModifierKeys::Shift);
    onLeftButtonDown(playing.shell, 10, 10);
    onRightButtonDown(playing.shell, 10, 10);
    EXPECT_EQ(onMouseWheel(playing.shell, -120), 0);
    onKeyDown(playing.shell, Key::Right);
    EXPECT_EQ(playing.shell.app.currentBoard, nullptr);
    EXPECT_TRUE(playing.fakes.cellMenu.popUps.empty());
}

// The board is 7 columns by 3 rows of 25 pixels, so it spans x 0 to 174 and y 0 to 74. The points
// sit on both sides of those edges.
TEST(CellInputWheelTarget, OnlyTheBoardsDigitCellsLie)
{
    PlayingShell playing;
    // Asked before play() puts a board in place, when the answer must be no and not a read through
    // a null pointer.
    EXPECT_FALSE(isDigitCellAt(playing.shell, 30, 30)); // no board yet
    playing.play(TwoRowBoard, {}, P(1, 1));
    // (25, 25) is the first pixel of the first digit cell and (174, 74) the last pixel of the last
    // one, while 175 and 75 are one step outside. 100000 is more than a 16-bit coordinate can
    // hold, so narrowing it before the range check could bring it back onto the board.
    const struct {
        int x, y;
        bool digit;
    } points[] = {{30, 30, true},
                  {25, 25, true},
                  {174, 74, true},
                  {110, 30, false} /* a clue */,
                  {10, 10, false} /* a block */,
                  {-1, 30, false},
                  {30, -1, false},
                  {175, 30, false},
                  {30, 75, false},
                  {30, 100000, false},
                  {100000, 30, false}};
    for (const auto& p : points)
        EXPECT_EQ(isDigitCellAt(playing.shell, p.x, p.y), p.digit) << p.x << ", " << p.y;
}

// Ctrl+N reaches the program as two events. The key-down of Ctrl comes first and acts on the
// active cell like any other, and only then does the N turn into the New command.
TEST(CellInputBeforeANewPuzzle, TheCtrlKeyDownOfCtrlNUnlocksTheActiveCellBeforeTheDialogOpens)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 1), 3, true}}, P(1, 1));
    ShellFakes& fakes = playing.fakes;
    // The dialog takes its board size from the settings, so they must be in place before the
    // command opens it.
    fakes.settings.key = smallBoardSettings(4, 4);
    fakes.dialogs.scripts.push_back({{DialogStep::press(OkButton)}, {}});
    std::vector<std::uint32_t> flagsWhileOpen;
    // Looks at the cell while the dialog is open, since after OK the old board is replaced and its
    // cell can no longer be asked.
    fakes.dialogs.onPump = [&](RecordingDialogControls&) {
        flagsWhileOpen.push_back(playing.cell(P(1, 1)).flags);
    };

    // The order matters: with the command first, the dialog would open over a cell that is still
    // locked.
    playing.perform(key(Key::Control, Control));
    playing.perform(command(IDM_NEW)); // what the accelerator makes of Ctrl+N

    ASSERT_EQ(fakes.dialogs.runs.size(), 1u);
    EXPECT_EQ(fakes.dialogs.runs[0].result, DialogOk);
    // Guards front() below, which must not be called on an empty vector.
    ASSERT_FALSE(flagsWhileOpen.empty());
    // Only the first reading is sure to show the old board, as a later one may come after the new
    // puzzle has taken its place. Equality with CellActive alone means that the lock bit is gone.
    EXPECT_EQ(flagsWhileOpen.front(), CellActive) << "the old board's active cell, unlocked";
    // Four columns were asked for, and the board has one more for the clues at its left edge.
    EXPECT_EQ(playing.shell.app.currentBoard->columnCount, 5);
}

// A move searches round the row or column and skips what is not a digit cell. P(1, 2) is the only
// digit cell both ways, so each search comes back to its start and must end there instead of
// running on.
TEST(MoveActiveCell, ALoneDigitCellInItsRowAndColumnStaysWhereItIs)
{
    PlayingShell playing;
    playing.play({"#  #     #", "#  -\\3  3", "#  #     #"}, {{P(1, 2), 3}}, P(1, 2));
    // Shift is held because a Shift move locks the cell it reaches. The cell holds a 3 and so
    // could be locked, which makes the flags below tell a move onto itself from no move.
    for (const Key k : {Key::Left, Key::Up, Key::Right, Key::Down})
        playing.perform(key(k, Shift));
    EXPECT_EQ(playing.shell.app.activePos, P(1, 2));
    EXPECT_EQ(playing.cell(P(1, 2)).flags, CellActive) << "not locked by the moves that did not happen";
    EXPECT_TRUE(playing.invalidated().empty());
}

} // namespace
} // namespace kelvar
