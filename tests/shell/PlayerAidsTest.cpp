// The player's aids on a board in play: pencil marks, undo and redo with the chord rule, the
// solved puzzle's status text, the combinations line, Hint and Check Entries.
#include "tests/shell/PlayingShell.h"
#include "tests/shell/ShellTestSupport.h"

#include "TestFolder.h"

#include "board/CellPlay.h"
#include "board/FieldCombinations.h"
#include "platform/Keys.h"
#include "platform/text/Language.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/PlayStatus.h"
#include "shell/PlayerSteps.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Each listed digit sets its own bit, so order and repeats do not matter, and an empty list gives
// 0, which stands for no marks.
DigitMask digits(std::initializer_list<unsigned> list)
{
    DigitMask mask = 0;
    for (const unsigned d : list)
        mask |= digitBit(d);
    return mask;
}

// Every cell's play state, row by row.
std::vector<CellPlay> boardPlay(const PlayingShell& playing)
{
    // The cells come out in a fixed order, so two snapshots of the same board can be compared
    // element by element. A step that disturbs a cell far from the active one shows up too.
    std::vector<CellPlay> play;
    for (const auto& row : playing.shell.app.currentBoard->cellRows)
        for (const BoardCell& cell : row)
            play.push_back(cellPlay(cell));
    return play;
}

// One run of input on TwoRowBoard with (1, 1) active. The third field of a CellState, where given,
// locks the cell. The name becomes part of the test's name, so it has to be unique in the table
// and made of letters and digits.
struct MarkCase {
    const char* name;
    std::vector<CellState> start;
    std::vector<PlayEvent> events;
    DigitMask marks;    // of the active cell (1, 1) at the end
    std::uint8_t value; // the same
};

class Marks : public testing::TestWithParam<MarkCase> {};

// Plays the events in order and then looks at the cell and at the cell menu, since the two are
// kept in step by separate state. Only the state after the last event is checked, so a case has to
// end where a mistake would show.
TEST_P(Marks, ToggleOnEmptyUnlockedCellsOnly)
{
    const MarkCase& c = GetParam();
    PlayingShell playing;
    playing.play(TwoRowBoard, c.start, P(1, 1));
    for (const PlayEvent& event : c.events)
        playing.perform(event);
    EXPECT_EQ(playing.cell(P(1, 1)).marks, c.marks);
    EXPECT_EQ(playing.cell(P(1, 1)).value, c.value);
    // Mark 3 stands in for the nine mark items. Its check follows the mark itself, while its
    // graying follows the value: a cell that holds a value takes no marks.
    const MenuItemState mark3 = playing.fakes.cellMenu.items[IDM_MARK_3];
    EXPECT_EQ(mark3.checked, (c.marks & digitBit(3)) != 0);
    EXPECT_EQ(mark3.grayed, c.value != EmptyValue);
}

// Examples: Alt+3, Alt+7, Alt+7 leaves only 3, since the second 7 takes the first away. From the
// menu, 3 and 5 are set, both are cleared, and 3 is set again. In the last case typing 1 leaves
// mark 3 stored under the value, so clearing the value with 0 brings it back without a new mark
// being made.
const MarkCase MarkCases[] = {
    {"AltDigitsToggle",
     {},
     {altKey(keyAfter(Key::Digit0, 3)), altKey(keyAfter(Key::Digit0, 7)), altKey(keyAfter(Key::Digit0, 7))},
     digits({3}),
     EmptyValue},
    {"AltZeroClears",
     {},
     {altKey(keyAfter(Key::Digit0, 3)), altKey(keyAfter(Key::Digit0, 9)), altKey(Key::Digit0)},
     0,
     EmptyValue},
    {"MenuItemsToggleAndClear",
     {},
     {command(IDM_MARK_3), command(IDM_MARK_5), command(IDM_CLEAR_MARKS), command(IDM_MARK_3)},
     digits({3}),
     EmptyValue},
    {"ACellWithAValueRefuses", {{P(1, 1), 4}}, {altKey(keyAfter(Key::Digit0, 3)), command(IDM_MARK_5)}, 0, 4},
    {"ALockedCellRefuses", {{P(1, 1), 4, true}}, {altKey(keyAfter(Key::Digit0, 3))}, 0, 4},
    {"KeypadDigitsWithAltAreNoMarks", {}, {altKey(keyAfter(Key::NumPad0, 3))}, 0, EmptyValue},
    {"CtrlOrShiftWithADigitStillEntersTheValue",
     {},
     {key(keyAfter(Key::Digit0, 3), {Key::Control}), key(keyAfter(Key::NumPad0, 3), {Key::Shift})},
     0,
     3},
    {"AValueHidesTheMarksAndClearingItShowsThemAgain",
     {},
     {altKey(keyAfter(Key::Digit0, 3)), key(keyAfter(Key::Digit0, 1)), key(Key::Digit0)},
     digits({3}),
     EmptyValue},
};
INSTANTIATE_TEST_SUITE_P(Cases, Marks, testing::ValuesIn(MarkCases),
                         [](const testing::TestParamInfo<MarkCase>& caseInfo) {
                             // googletest refuses names with characters other than letters, digits
                             // and underscores, and also duplicates, so the table's names follow
                             // that rule.
                             return caseInfo.param.name;
                         });

// The marks of a cell are the digits its across field can still take, cut down to those its down
// field can take. One value is placed beforehand so that fields partly filled are covered as well
// as empty ones.
TEST(FillInAllMarks, GivesEachEmptyCellTheDigitsBothFieldsAllow)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 1), 3}}, P(1, 2));
    playing.perform(command(IDM_FILL_IN_ALL_MARKS));
    // Across 16 in 3 holding 3: 49, 58 or 67 beside it; down 13 in 2 the same.
    EXPECT_EQ(playing.cell(P(1, 2)).marks, digits({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(playing.cell(P(2, 2)).marks, digits({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(playing.cell(P(2, 1)).marks, digits({1})); // down 4 in 2 holding 3
    EXPECT_EQ(playing.cell(P(1, 5)).marks, digits({1})); // across 3 in 2, down 4 in 2
    // Across 3 in 2 and down 3 in 2 both allow only 1 and 2, so nothing is cut away.
    EXPECT_EQ(playing.cell(P(1, 6)).marks, digits({1, 2}));
    // Across 4 in 2 allows 1 and 3, down 3 in 2 allows 1 and 2; only 1 is in both.
    EXPECT_EQ(playing.cell(P(2, 6)).marks, digits({1}));
    EXPECT_EQ(playing.cell(P(1, 1)).marks, 0) << "a cell with a value keeps its marks";

    // Clearing covers the whole board, not just the fields of the active cell, so each cell is
    // looked at.
    playing.perform(command(IDM_CLEAR_ALL_MARKS));
    for (const auto& row : playing.shell.app.currentBoard->cellRows)
        for (const BoardCell& cell : row)
            EXPECT_EQ(cell.marks, 0);
}

// All marks are filled in first, so that each neighbour holds a mark of 1 that could be removed.
// The 1 is then placed at (1, 5), where an across and a down field cross.
TEST(MarksAndValues, ADigitPlacedRemovesItsMarkFromBothFieldsOnly)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {}, P(1, 5));
    playing.perform(command(IDM_FILL_IN_ALL_MARKS));
    // (2, 6) holds a mark of 1 as well, the digit about to be placed. That makes it a real check
    // that cells outside the two fields are left alone.
    const DigitMask unrelated = playing.cell(P(2, 6)).marks;
    playing.perform(key(keyAfter(Key::Digit0, 1)));
    // The fill gave 1 and 2 here; the 1 goes because (1, 5) is in the same across field.
    EXPECT_EQ(playing.cell(P(1, 6)).marks, digits({2})); // across
    // The fill gave 1 and 3 here, from across 4 in 2 and down 4 in 2; the 1 goes.
    EXPECT_EQ(playing.cell(P(2, 5)).marks, digits({3})); // down
    EXPECT_EQ(playing.cell(P(2, 6)).marks, unrelated);   // in neither field
    EXPECT_EQ(playing.cell(P(1, 5)).marks, digits({1})); // its own, hidden under the value
}

// Each kind of step, undone one at a time back to the start and redone to the end.
struct UndoCase {
    const char* name;
    std::uint8_t flags; // AppFlags and AppActive
    std::vector<CellState> start;
    CellPos active;
    std::vector<PlayEvent> events;
    // The number of undo steps expected, which may be lower than the number of events: moving the
    // active cell makes no step of its own unless auto-lock changes the cell being left.
    std::size_t steps;
};

// The TESTs further down that also use the name Undo form a suite of their own, because googletest
// registers this one under its instantiation prefix, as Cases/Undo.
class Undo : public testing::TestWithParam<UndoCase> {};

// Compares whole-board snapshots taken before and after the events, so each undo must also restore
// side effects such as marks removed from neighbours, locks and error marks, and redo must bring
// all of them back.
TEST_P(Undo, RestoresEveryStepExactlyBackAndForth)
{
    const UndoCase& c = GetParam();
    PlayingShell playing;
    playing.play(TwoRowBoard, c.start, c.active);
    // The one flags byte of a case is split over two flag sets, each masked to the bits it owns.
    // Both are assigned, not merged, so a case runs with exactly the switches it names.
    playing.shell.app.appFlags = static_cast<AppFlags>(c.flags & (TrackMouse | AutoLock));
    playing.shell.shellFlags = static_cast<ShellFlags>(c.flags & AppActive);
    const std::vector<CellPlay> start = boardPlay(playing);
    for (const PlayEvent& event : c.events)
        playing.perform(event);
    const std::vector<CellPlay> end = boardPlay(playing);
    // Without this a case whose events change nothing, or cancel out, would pass with nothing
    // proved. It is fatal because the rest of the test would be meaningless.
    ASSERT_NE(start, end);

    std::size_t undone = 0;
    // The loop runs until the history itself says it is empty, and the count is compared
    // afterwards, so both missing and surplus steps are caught.
    while (playing.shell.history.canUndo()) {
        playing.perform(command(IDM_UNDO));
        // The rules of play have to hold at every state passed on the way back, not only at the
        // start and the end.
        EXPECT_TRUE(playRuleBreaks(playing.shell, playing.fakes.cellMenu).empty());
        ++undone;
    }
    EXPECT_EQ(undone, c.steps);
    EXPECT_EQ(boardPlay(playing), start);
    // At the start nothing is left to undo and everything to redo, so the two menu items must be
    // the reverse of each other; after the redo loop they have changed places.
    EXPECT_TRUE(playing.fakes.gameMenu.items[IDM_UNDO].grayed);
    EXPECT_FALSE(playing.fakes.gameMenu.items[IDM_REDO].grayed);
    while (playing.shell.history.canRedo())
        playing.perform(command(IDM_REDO));
    EXPECT_EQ(boardPlay(playing), end);
    EXPECT_FALSE(playing.fakes.gameMenu.items[IDM_UNDO].grayed);
    EXPECT_TRUE(playing.fakes.gameMenu.items[IDM_REDO].grayed);
}

// In the first case five events make four steps, as Right only moves. In the marks case the three
// Alt digits are three steps; the 1 typed at (1, 5) also removes mark 1 from (1, 6), and both
// changes share the fourth step. In the lock case the two Spaces cancel out and leaving the cell
// locks it, so the end still differs from the start. Filling or clearing all marks is one step for
// the whole board, whereas a sweep makes one step per cell.
const UndoCase UndoCases[] = {
    {"ValuesByKeyWheelAndMenu",
     0,
     {},
     P(1, 1),
     {key(keyAfter(Key::Digit0, 3)), wheel(120), command(IDM_VALUE_9), key(Key::Right),
      key(keyAfter(Key::Digit0, 3))},
     4},
    {"ValuesWithTheErrorMarksTheyMade",
     0,
     {{P(1, 5), 1}},
     P(1, 6),
     {key(keyAfter(Key::Digit0, 1)), key(keyAfter(Key::Digit0, 5))},
     2},
    {"LocksAndAutoLock",
     AutoLock,
     {{P(1, 1), 3}},
     P(1, 1),
     {key(Key::Space), key(Key::Space), key(Key::Right)},
     3},
    {"MarksWithTheValueThatClearedOne",
     0,
     {},
     P(1, 5),
     {altKey(keyAfter(Key::Digit0, 1)), key(Key::Right), altKey(keyAfter(Key::Digit0, 1)),
      altKey(keyAfter(Key::Digit0, 2)), key(Key::Left), key(keyAfter(Key::Digit0, 1))},
     4},
    {"FillInAndClearAllMarks",
     0,
     {},
     P(1, 1),
     {command(IDM_FILL_IN_ALL_MARKS), command(IDM_CLEAR_ALL_MARKS), command(IDM_FILL_IN_ALL_MARKS)},
     3},
    {"ShowAnswerOfACellAndOfFields",
     0,
     {{P(1, 2), 9, true}},
     P(1, 2),
     {command(IDM_SHOW_CELL), command(IDM_SHOW_HORIZONTAL), key(Key::Down), command(IDM_SHOW_HORIZONTAL)},
     3},
    {"AShiftSweepCellByCell",
     ShellFlags{AppActive} | AppFlags{TrackMouse},
     {{P(1, 1), 3}, {P(1, 2), 5}, {P(1, 3), 8}},
     P(1, 1),
     {moveTo(P(1, 1), ModifierKeys::Shift), moveTo(P(1, 2), ModifierKeys::Shift),
      moveTo(P(1, 3), ModifierKeys::Shift)},
     3},
};
INSTANTIATE_TEST_SUITE_P(Cases, Undo, testing::ValuesIn(UndoCases),
                         [](const testing::TestParamInfo<UndoCase>& caseInfo) {
                             return caseInfo.param.name;
                         });

// Four steps are on the history before the first undo: the 3, the lock of (1, 1), the 5 and the
// lock of (1, 2). Undo has to bring the active cell back to where the change was, and that move
// must not auto-lock the cell it leaves, or undoing would make new steps.
TEST(Undo, MovesTheActiveCellToTheCellUndoneWithoutAutoLock)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {}, P(1, 1));
    playing.shell.app.appFlags = AutoLock;
    playing.perform(key(keyAfter(Key::Digit0, 3)));
    playing.perform(key(Key::Right)); // leaves (1, 1) locked
    playing.perform(key(keyAfter(Key::Digit0, 5)));
    playing.perform(key(Key::Down)); // to (2, 2), locking (1, 2)
    playing.perform(command(IDM_UNDO));
    EXPECT_EQ(playing.shell.app.activePos, P(1, 2)) << "the auto-lock of (1, 2) undone";
    EXPECT_FALSE(playing.cell(P(1, 2)).flags & CellLocked);
    // The active cell is already (1, 2), so this undo takes back the 5 without a move.
    playing.perform(command(IDM_UNDO));
    EXPECT_EQ(playing.cell(P(1, 2)).value, EmptyValue);
    EXPECT_FALSE(playing.cell(P(1, 2)).flags & CellLocked) << "the move to it locked nothing";
    // The cell menu has to be brought up to date after an undo as after any other change, since
    // both the value and the active cell may have changed.
    EXPECT_EQ(cellMenuItems(playing.fakes.cellMenu), cellMenuFor(playing.cell(P(1, 2))));
}

// First a single redo entry is made and lost to a new value. Then far more steps are made than the
// history keeps, and the number that can be undone is counted.
TEST(Undo, ANewStepEmptiesTheRedoListAndTheHistoryIsBounded)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {}, P(1, 1));
    playing.perform(key(keyAfter(Key::Digit0, 3)));
    playing.perform(command(IDM_UNDO));
    EXPECT_TRUE(playing.shell.history.canRedo());
    playing.perform(key(keyAfter(Key::Digit0, 4)));
    EXPECT_FALSE(playing.shell.history.canRedo());

    // 10 digit cells: 200 steps kept, the oldest dropped.
    for (int i = 0; i < 250; ++i)
        playing.perform(key(Key::PageUp));
    int undone = 0;
    while (playing.shell.history.canUndo()) {
        playing.perform(command(IDM_UNDO));
        ++undone;
    }
    // The 4 and 250 key presses exceed the limit by about fifty steps, so the 4 and the earliest
    // presses have been dropped. Undoing everything therefore stops at a later value and not at
    // the empty cell.
    EXPECT_EQ(undone, 200);
    EXPECT_NE(playing.cell(P(1, 1)).value, EmptyValue) << "the first steps are gone";
}

// Pressing Ctrl on the way to Ctrl+Z already changes the lock of the active cell. If that unlock
// counted as an ordinary step, Ctrl+Z would only undo its own Ctrl press and the player could
// never get further back.
TEST(UndoChord, TheCtrlOfCtrlZIsRevertedAndDroppedBeforeTheUndo)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 1), 3}}, P(1, 1));
    playing.perform(key(Key::Space));                   // locks: a step
    playing.perform(key(Key::Control, {Key::Control})); // unlocks: a chord step
    EXPECT_FALSE(playing.cell(P(1, 1)).flags & CellLocked);
    // The last list holds the keys that are down when the command arrives. With Ctrl still held,
    // the unlock is first reverted and dropped, then the lock from Space is undone, so the cell is
    // unlocked and the history empty.
    playing.perform({PlayEvent::Command, IDM_UNDO, 0, ModifierKeys::None, {Key::Control}});
    EXPECT_FALSE(playing.cell(P(1, 1)).flags & CellLocked) << "the lock undone, not the unlock";
    EXPECT_FALSE(playing.shell.history.canUndo());
    // The redo brings back the lock, which shows that the lock, and not the dropped unlock, went
    // to the redo list. Ctrl is held again, as it would be for a redo by shortcut.
    playing.perform({PlayEvent::Command, IDM_REDO, 0, ModifierKeys::None, {Key::Control}});
    EXPECT_TRUE(playing.cell(P(1, 1)).flags & CellLocked);
}

// A step made by the modifier key alone must not empty the redo list, or pressing the keys for a
// redo shortcut would destroy what it is about to redo.
TEST(UndoChord, ChordStepsKeepTheRedoListAndStayOnceTheKeyIsUp)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 1), 3}}, P(1, 1));
    playing.perform(key(Key::Space));
    playing.perform(command(IDM_UNDO));
    playing.perform(key(Key::Shift, {Key::Shift})); // locks again: a chord step
    EXPECT_TRUE(playing.shell.history.canRedo());
    // The command arrives with no key held, which is what turns the chord step into an ordinary
    // one here. Undoing it empties the history, because the lock from Space was undone before.
    playing.perform(command(IDM_UNDO)); // Shift is up: the chord step is undone as a step
    EXPECT_FALSE(playing.cell(P(1, 1)).flags & CellLocked);
    EXPECT_FALSE(playing.shell.history.canUndo());
    EXPECT_TRUE(playing.shell.history.canRedo());
}

// The unlock by Ctrl is a chord step only until other input follows. The move to the right ends
// that, so the later undo, though Ctrl is held, treats the unlock as a normal step: the lock
// returns and the active cell goes back to (1, 1).
TEST(UndoChord, OtherInputEndsTheChord)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 1), 3, true}}, P(1, 1));
    playing.perform(key(Key::Control, {Key::Control})); // unlocks
    playing.perform(key(Key::Right, {Key::Control}));
    playing.perform({PlayEvent::Command, IDM_UNDO, 0, ModifierKeys::None, {Key::Control}});
    EXPECT_TRUE(playing.cell(P(1, 1)).flags & CellLocked) << "undone as an ordinary step";
    EXPECT_EQ(playing.shell.app.activePos, P(1, 1));
}

// Works on the shell's handlers directly, since it needs the fake file and settings dialogs and
// not a prepared board.
class History : public ShellTest {};

// Steps refer to cells of the board they were made on, so none may outlive it. Each way of getting
// a new board is tried after a fresh step.
TEST_F(History, IsEmptiedByANewBoardOfEveryKind)
{
    putPuzzleInPlay(shell);
    TestFolder folder;
    TestFolder::write(folder.path("t.txt"), "2 3 0 X\n000\n000\n");
    // The answer has to be in place before the loop, as the command for a template takes its file
    // from this dialog on the second round.
    fakes.fileDialogs.answer = folder.path("t.txt");
    for (const CommandId id : {IDM_FILL_AGAIN, IDM_NEW_FROM_TEMPLATE}) {
        onKeyDown(shell, keyAfter(Key::Digit0, 1));
        // Makes sure there is something to empty; otherwise the check after the command would pass
        // by itself.
        ASSERT_TRUE(shell.history.canUndo());
        onCommand(shell, id);
        EXPECT_FALSE(shell.history.canUndo()) << id;
        EXPECT_TRUE(fakes.gameMenu.items[IDM_UNDO].grayed);
    }
    onKeyDown(shell, keyAfter(Key::Digit0, 1));
    fakes.settings.key = smallBoardSettings(4, 4);
    // The command below asks through a dialog, so the press of OK is queued before it runs.
    fakes.dialogs.scripts.push_back({{DialogStep::press(OkButton)}, {}});
    onCommand(shell, IDM_NEW);
    EXPECT_FALSE(shell.history.canUndo());
}

// Answers of TwoRowBoard, typed cell by cell from (1, 1).
void typeAnswers(PlayingShell& playing, const std::vector<PlayEvent>& beforeLast = {})
{
    // They add up to 16, 3, 18 and 4 across and to 4, 13, 17, 4 and 3 down. The order matters to
    // callers: (2, 6) comes last, and (2, 5) is the active cell just before it.
    const std::pair<CellPos, int> answers[] = {{P(1, 1), 3}, {P(1, 2), 5}, {P(1, 3), 8}, {P(1, 5), 1},
                                               {P(1, 6), 2}, {P(2, 1), 1}, {P(2, 2), 8}, {P(2, 3), 9},
                                               {P(2, 5), 3}, {P(2, 6), 1}};
    for (std::size_t i = 0; i < std::size(answers); ++i) {
        // The extra events run before the last cell is clicked, so they act on (2, 5), which has
        // its answer, while the puzzle is still one digit short of solved.
        if (i + 1 == std::size(answers))
            for (const PlayEvent& event : beforeLast)
                playing.perform(event);
        // A digit goes to the active cell, so the click has to come first.
        playing.perform(clickOn(answers[i].first));
        playing.perform(key(keyAfter(Key::Digit0, answers[i].second)));
    }
}

// The time is fixed at the moment the last digit goes in. Later changes that leave the puzzle
// solved must not move it on, and a change that unsolves it takes the text away.
TEST(Solved, SaysSoWithTheTimeSinceThePuzzleAppeared)
{
    PlayingShell playing;
    playing.fakes.statusBar.create("Ready");
    // Set before the board is put in play, because the time is counted from that moment.
    playing.fakes.clock.now = 5000;
    playing.shell.app.boardsBuilt = 0;
    playing.play(TwoRowBoard, {}, P(1, 1));
    // 65,999 ms after the start is 65 whole seconds, shown as 1:05; the part of a second is cut
    // off, not rounded.
    playing.fakes.clock.now = 5000 + 65'999;
    typeAnswers(playing);
    EXPECT_EQ(playing.fakes.statusBar.text(), "Solved in 1:05");
    playing.fakes.clock.now += 10'000;
    playing.perform(key(Key::Space)); // a lock: still solved, in the same time
    EXPECT_EQ(playing.fakes.statusBar.text(), "Solved in 1:05");
    // Takes the lock off again, so that the 0 can clear the value of (2, 6).
    playing.perform(key(Key::Space));
    playing.perform(key(Key::Digit0)); // no longer
    EXPECT_EQ(playing.fakes.statusBar.text(), "Ready");
}

// A change of the program's language says the status texts again in the new one.
TEST(Solved, TheStatusTextsSpeakTheNewLanguage)
{
    PlayingShell playing;
    playing.fakes.statusBar.create("Ready");
    playing.fakes.clock.now = 5000;
    playing.shell.app.boardsBuilt = 0;
    playing.play(TwoRowBoard, {}, P(1, 1));
    playing.fakes.clock.now = 5000 + 65'999;
    typeAnswers(playing);
    // Swapping the catalog alone does not touch the status bar; the text is made again by the call
    // that follows. The time has to come out the same, as only the words change.
    playing.fakes.resources.catalog = catalogOf("de");
    retranslateStatus(playing.shell);
    EXPECT_EQ(playing.fakes.statusBar.text(), "Gel\u00f6st in 1:05");
    playing.fakes.resources.catalog = MessageCatalog();
    retranslateStatus(playing.shell);
    EXPECT_EQ(playing.fakes.statusBar.text(), "Solved in 1:05");
}

// Showing an answer counts as help even where the cell already holds that digit, and it is a step
// of its own although no value changes.
TEST(Solved, WithAShownAnswerSaysItHadHelpUntilTheShownValueIsUndone)
{
    PlayingShell playing;
    playing.fakes.statusBar.create("Ready");
    playing.play(TwoRowBoard, {}, P(1, 1));
    typeAnswers(playing, {command(IDM_SHOW_CELL)}); // on (2, 5), which holds its answer already
    EXPECT_EQ(playing.fakes.statusBar.text(), "Solved with help");
    playing.perform(command(IDM_UNDO)); // the last value
    // This takes back the cell's mark of having been shown, so the puzzle can again be solved
    // without help.
    playing.perform(command(IDM_UNDO)); // the answer shown
    EXPECT_EQ(playing.fakes.statusBar.text(), "Ready");
    // The undo has left the active cell at (2, 5), so (2, 6) must be clicked before its digit is
    // typed.
    playing.perform(clickOn(P(2, 6)));
    playing.perform(key(keyAfter(Key::Digit0, 1)));
    // Only the first ten characters are compared, since this test does not set the clock.
    EXPECT_EQ(playing.fakes.statusBar.text().substr(0, 10), "Solved in ");
}

TEST(Solved, AValueTypedOverAShownAnswerIsThePlayersOwn)
{
    PlayingShell playing;
    playing.fakes.statusBar.create("Ready");
    playing.play(TwoRowBoard, {}, P(1, 1));
    typeAnswers(playing);
    playing.perform(command(IDM_SHOW_CELL)); // on (2, 6), the last one typed
    EXPECT_EQ(playing.fakes.statusBar.text(), "Solved with help");
    // The cell already holds 1, so a 9 goes in between to make the 1 a real change made by the
    // player.
    playing.perform(key(keyAfter(Key::Digit0, 9)));
    playing.perform(key(keyAfter(Key::Digit0, 1)));
    EXPECT_FALSE(playing.shell.app.currentBoard->getCell(P(2, 6)).shownByAnswer);
    EXPECT_EQ(playing.fakes.statusBar.text().substr(0, 10), "Solved in ");
}

// A board counts as solved only when every cell is filled and all totals are met. One wrong digit
// breaks it, here 3 + 9 across and 2 + 9 down.
TEST(Solved, WrongTotalsOrEmptyCellsAreNotSolved)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {}, P(1, 1));
    EXPECT_FALSE(isSolved(*playing.shell.app.currentBoard));
    typeAnswers(playing);
    EXPECT_TRUE(isSolved(*playing.shell.app.currentBoard));
    playing.perform(key(keyAfter(Key::Digit0, 9))); // (2, 6) 9: across 4 and down 3 now wrong
    EXPECT_FALSE(isSolved(*playing.shell.app.currentBoard));
}

// Milliseconds are cut down to whole seconds: 59,999 is still 0:59. The leading part is not
// padded, but minutes are once there are hours: 36,061 seconds are 10 hours, 1 minute and 1
// second, written 10:01:01.
TEST(PlayTime, IsMinutesAndSecondsThenHours)
{
    EXPECT_EQ(playTimeText(0), "0:00");
    EXPECT_EQ(playTimeText(59'999), "0:59");
    EXPECT_EQ(playTimeText(600'000), "10:00");
    EXPECT_EQ(playTimeText(3'599'000), "59:59");
    EXPECT_EQ(playTimeText(3'600'000), "1:00:00");
    EXPECT_EQ(playTimeText(36'061'000), "10:01:01");
}

TEST(SumCombinations, AreEverySetOfDistinctDigitsInWrittenOrder)
{
    EXPECT_EQ(sumCombinations(10, 2),
              (std::vector<DigitMask>{digits({1, 9}), digits({2, 8}), digits({3, 7}), digits({4, 6})}));
    EXPECT_EQ(sumCombinations(23, 3), std::vector<DigitMask>{digits({6, 8, 9})});
    // Nine cells need all the digits from 1 to 9, and 511 is nine bits set.
    EXPECT_EQ(sumCombinations(45, 9), std::vector<DigitMask>{511});
    // Two distinct digits add up to at least 1 + 2 = 3 and at most 8 + 9 = 17, so 2 and 18 have no
    // set and the list is empty.
    EXPECT_TRUE(sumCombinations(2, 2).empty());
    EXPECT_TRUE(sumCombinations(18, 2).empty());
}

// A clue is written with its down total before the backslash and its across total after it, with -
// for none; digits are the answers and # is a blocked cell. (1, 1) lies in across 23 in 3 and down
// 16 in 2, the cells to its right have down fields of a single cell.
const std::vector<std::string> CombinationBoard = {
    "#     16\\-  8\\-  6\\-  #",
    "-\\23  9     8     6     #",
    "-\\7   7     #     #     #",
};

struct LineCase {
    const char* name;
    std::vector<CellState> cells;
    const char* line;
};

class CombinationsLine : public testing::TestWithParam<LineCase> {};

// The values in each field are taken out of its combinations, so the line lists what is still to
// be placed. The position is passed in by itself; the line does not depend on the switch in the
// settings menu.
TEST_P(CombinationsLine, ShowsTheOpenDigitsOfBothFields)
{
    PlayingShell playing;
    playing.play(CombinationBoard, GetParam().cells, P(1, 1));
    EXPECT_EQ(combinationsLine(*playing.shell.app.currentBoard, P(1, 1), playing.shell.platform.resources),
              GetParam().line);
}

// With a 9 at (1, 1) the across field needs 14 more from two cells: 6 and 8 fit, 5 and 9 do not as
// the 9 is used. Two 6s in one field leave no set of distinct digits, hence "none", while the down
// field is unaffected. A field with no empty cell shows a dash.
const LineCase LineCases[] = {
    {"Empty", {}, "Across 23 in 3: 689  Down 16 in 2: 79"},
    {"WithANinePlaced", {{P(1, 1), 9}}, "Across 23 in 3: 68  Down 16 in 2: 7"},
    {"NoneFitsARepeat", {{P(1, 2), 6}, {P(1, 3), 6}}, "Across 23 in 3: none  Down 16 in 2: 79"},
    {"AFullField", {{P(1, 1), 9}, {P(2, 1), 7}}, "Across 23 in 3: 68  Down 16 in 2: -"},
};
INSTANTIATE_TEST_SUITE_P(Cases, CombinationsLine, testing::ValuesIn(LineCases),
                         [](const testing::TestParamInfo<LineCase>& caseInfo) {
                             return caseInfo.param.name;
                         });

// 20 in 4 has twelve combinations and the cell has such a field both ways, so the line is long
// enough to show any shortening.
TEST(CombinationsLine, HoldsEveryCombinationOfBothFieldsHoweverLong)
{
    PlayingShell playing;
    playing.play({"#     20\\-  #     #     #", "-\\20  1     2     3     4", "#     5     #     #     #",
                  "#     6     #     #     #", "#     8     #     #     #"},
                 {}, P(1, 1));
    const std::string line =
        combinationsLine(*playing.shell.app.currentBoard, P(1, 1), playing.shell.platform.resources);
    // Each set begins with its space, so the list can be joined straight to the colon of either
    // field.
    const std::string all = " 1289 1379 1469 1478 1568 2369 2378 2459 2468 2567 3458 3467";
    EXPECT_EQ(line, "Across 20 in 4:" + all + "  Down 20 in 4:" + all);
}

// Follows the line through turning it on, a value, moves and turning it off. It has to appear at
// once when switched on, without waiting for the next move.
TEST(CombinationsSwitch, ShowsTheLineOnMovesAndValuesAndGivesWayToReady)
{
    PlayingShell playing;
    playing.fakes.statusBar.create("Ready");
    playing.play(CombinationBoard, {}, P(1, 1));
    playing.perform(command(IDM_SHOW_COMBINATIONS));
    EXPECT_TRUE(playing.fakes.settingsMenu.items[IDM_SHOW_COMBINATIONS].checked);
    EXPECT_EQ(playing.fakes.statusBar.text(), "Across 23 in 3: 689  Down 16 in 2: 79");
    playing.perform(key(keyAfter(Key::Digit0, 9)));
    EXPECT_EQ(playing.fakes.statusBar.text(), "Across 23 in 3: 68  Down 16 in 2: 7");
    // The line follows the active cell: (1, 2) shares the across field with the 9, and its down
    // field has one cell, so its total is its digit.
    playing.perform(key(Key::Right));
    EXPECT_EQ(playing.fakes.statusBar.text(), "Across 23 in 3: 68  Down 8 in 1: 8");
    playing.perform(key(Key::Space)); // no move, no value: the line stays
    playing.perform(key(Key::Right));
    EXPECT_EQ(playing.fakes.statusBar.text(), "Across 23 in 3: 68  Down 6 in 1: 6");
    playing.perform(command(IDM_SHOW_COMBINATIONS));
    EXPECT_EQ(playing.fakes.statusBar.text(), "Ready");
    // With the switch off a move must not bring the line back.
    playing.perform(key(Key::Left));
    EXPECT_EQ(playing.fakes.statusBar.text(), "Ready");
}

TEST(CombinationsSwitch, TheLineSpeaksTheNewLanguage)
{
    PlayingShell playing;
    playing.fakes.statusBar.create("Ready");
    playing.play(CombinationBoard, {}, P(1, 1));
    playing.perform(command(IDM_SHOW_COMBINATIONS));
    playing.fakes.resources.catalog = catalogOf("de");
    retranslateStatus(playing.shell);
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(playing.fakes.statusBar.text().rfind("Waagerecht 23 in 3: 689", 0), 0u);
}

// Hint and Check Entries on TwoRowBoard, with the status bar made and the check's texts loaded.
struct HelpedShell : PlayingShell {
    explicit HelpedShell(const std::vector<CellState>& start = {})
    {
        fakes.statusBar.create("Ready");
        // The text for several wrong entries has no number of its own; the count is put in front
        // of it, as in "3 entries are wrong".
        fakes.resources.strings = {{IDS_EVERY_ENTRY_RIGHT, "Every entry is right"},
                                   {IDS_ONE_ENTRY_WRONG, "1 entry is wrong"},
                                   {IDS_ENTRIES_WRONG, "entries are wrong"}};
        play(TwoRowBoard, start, P(1, 1));
    }
    // The flag may be several bits joined, and a cell with any of them is listed. The result is in
    // row order, which the expected lists have to follow.
    std::vector<CellPos> cellsWith(std::uint32_t flag) const
    {
        std::vector<CellPos> found;
        for (const auto& row : shell.app.currentBoard->cellRows)
            for (const BoardCell& c : row)
                if (c.flags & flag)
                    found.push_back(c.pos);
        return found;
    }
    std::string status() { return fakes.statusBar.text(); }
};

// The two presses have separate effects: the first only marks cells and explains, the second
// places the digit, and only that goes on the history.
TEST(Hint, TheFirstPressShowsTheStepTheSecondAppliesItAsOneStepToUndo)
{
    HelpedShell playing;
    playing.perform(command(IDM_HINT));
    const std::vector<CellPos> decided = playing.cellsWith(HintDecided);
    ASSERT_EQ(decided.size(), 1u);
    const CellPos target = decided[0];
    EXPECT_FALSE(playing.cellsWith(HintProof).empty());
    EXPECT_EQ(playing.cell(target).value, EmptyValue);
    const std::string explanation = playing.status();
    EXPECT_NE(explanation, "Ready");
    EXPECT_FALSE(playing.shell.history.canUndo()); // showing is no step
    EXPECT_TRUE(playRuleBreaks(playing.shell, playing.fakes.cellMenu).empty());

    // A menu opened and closed meanwhile brings the explanation back.
    showMenuHelp(playing.shell, {MenuHighlight::Command, IDM_HINT});
    // Menu help uses the same status bar, so closing the menu has to restore the explanation and
    // not the plain "Ready".
    showMenuHelp(playing.shell, {MenuHighlight::Closed, 0});
    EXPECT_EQ(playing.status(), explanation);

    playing.perform(command(IDM_HINT));
    EXPECT_EQ(playing.cell(target).value, playing.cell(target).answer);
    EXPECT_TRUE(playing.cellsWith(HintProof | HintDecided).empty());
    EXPECT_EQ(playing.status(), "Ready");

    playing.perform(command(IDM_UNDO));
    EXPECT_EQ(playing.cell(target).value, EmptyValue);
    EXPECT_FALSE(playing.shell.history.canUndo());
    // One hint is counted for the two presses, and undoing the digit does not take the hint back.
    EXPECT_EQ(playing.shell.help.hints, 1u);
}

// A hint on display belongs to the board as it was. Any value placed must take it down, so that
// the next press shows a new step and does not apply the old one.
TEST(Hint, AfterAChangeTheNextPressShowsTheNewStep)
{
    HelpedShell playing;
    playing.perform(command(IDM_HINT));
    // at() throws if no cell was marked, which fails the test instead of reading past the end.
    const CellPos first = playing.cellsWith(HintDecided).at(0);
    // The player places that digit on their own: the hint shown is out of date.
    playing.perform(clickOn(first));
    playing.perform(key(keyAfter(Key::Digit0, playing.cell(first).answer)));
    EXPECT_TRUE(playing.cellsWith(HintProof | HintDecided).empty());
    const std::vector<CellState> before = playing.digitCells();
    playing.perform(command(IDM_HINT));
    EXPECT_EQ(playing.digitCells(), before); // shown, not applied
    ASSERT_EQ(playing.cellsWith(HintDecided).size(), 1u);
    EXPECT_NE(playing.cellsWith(HintDecided)[0], first);
    // The first hint counts although it was never applied, since showing it was the help.
    EXPECT_EQ(playing.shell.help.hints, 2u);
}

// (1, 1) holds 4 where the answer is 3, and a step worked out from a wrong digit would mislead.
// The second press must give the same report and not be taken as the one that applies a hint.
TEST(Hint, AWrongEntryIsReportedFirstAndNothingIsApplied)
{
    HelpedShell playing({{P(1, 1), 4}});
    playing.perform(command(IDM_HINT));
    EXPECT_EQ(playing.status(), "a digit on the board is wrong: Check Entries shows where");
    playing.perform(command(IDM_HINT));
    EXPECT_EQ(playing.digitCellsWith({{P(1, 1), 4}}), playing.digitCells());
    EXPECT_EQ(playing.status(), "a digit on the board is wrong: Check Entries shows where");
    EXPECT_TRUE(playing.cellsWith(HintProof | HintDecided).empty());
}

struct CheckCase {
    const char* name;
    std::vector<CellState> start;
    // In row order, as cellsWith returns them, whatever the order of the start list.
    std::vector<CellPos> cued;
    const char* status;
};

class CheckEntries : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckEntries, CuesEveryWrongEntryAndSaysHowMany)
{
    const CheckCase& c = GetParam();
    HelpedShell playing(c.start);
    playing.perform(command(IDM_CHECK_ENTRIES));
    EXPECT_EQ(playing.cellsWith(CheckCue), c.cued);
    EXPECT_EQ(playing.status(), c.status);
    // A cue is not a change of play, so checking leaves nothing to undo, but the check is counted
    // even when nothing was wrong.
    EXPECT_FALSE(playing.shell.history.canUndo());
    EXPECT_EQ(playing.shell.help.checks, 1u);
}

// Only filled cells are judged: in the first case nine cells are empty and every entry still
// counts as right. In the last, 4, 6 and 2 differ from the answers 3, 5 and 1, while the 3 at (2,
// 5) is right and gets no cue.
const CheckCase CheckCases[] = {
    {"NoneWrong", {{P(1, 1), 3}}, {}, "Every entry is right"},
    {"OneWrong", {{P(1, 1), 4}, {P(1, 2), 5}}, {P(1, 1)}, "1 entry is wrong"},
    {"ThreeWrong",
     {{P(1, 1), 4}, {P(1, 2), 6}, {P(2, 6), 2}, {P(2, 5), 3}},
     {P(1, 1), P(1, 2), P(2, 6)},
     "3 entries are wrong"},
};
INSTANTIATE_TEST_SUITE_P(Help, CheckEntries, testing::ValuesIn(CheckCases),
                         [](const testing::TestParamInfo<CheckCase>& param) {
                             return std::string(param.param.name);
                         });

// Each cue belongs to the entry it was made for, so a change takes away that cell's cue and leaves
// the others. The message goes at the first change, since its count would no longer be true.
TEST(CheckEntriesCue, GoesAtTheNextChangeOfItsCellOnly)
{
    HelpedShell playing({{P(1, 1), 4}, {P(1, 2), 6}});
    playing.perform(command(IDM_CHECK_ENTRIES));
    EXPECT_EQ(digitImagesOf(playing.cell(P(1, 2))).backgroundStrip, CheckCueCells);
    playing.perform(key(keyAfter(Key::Digit0, 3))); // (1, 1), the active cell, now right
    EXPECT_EQ(playing.cellsWith(CheckCue), std::vector<CellPos>{P(1, 2)});
    EXPECT_EQ(playing.status(), "Ready");
    // The cue is not part of what a step stores, so undo restores the value only, although that
    // value is wrong again.
    playing.perform(command(IDM_UNDO)); // the wrong 4 back, without its cue
    EXPECT_EQ(playing.cell(P(1, 1)).value, 4);
    EXPECT_EQ(playing.cellsWith(CheckCue), std::vector<CellPos>{P(1, 2)});
}

// Hints are counted in the solved text, while a check on its own gives the general wording.
TEST(Solved, AfterHintsSaysHowManyAndAfterACheckThatItHadHelp)
{
    HelpedShell playing;
    for (int i = 0; i < 4; ++i)
        playing.perform(command(IDM_HINT)); // two hints, each shown and applied
    // The answers are typed over the two hinted cells as well, which does not lower the count of
    // hints.
    typeAnswers(playing);
    EXPECT_EQ(playing.status(), "Solved with 2 hints");

    // A second shell starts with no hints counted, so the text can come from the check alone. The
    // board is still empty when checked, and that counts as help too.
    HelpedShell checked;
    checked.perform(command(IDM_CHECK_ENTRIES));
    typeAnswers(checked);
    EXPECT_EQ(checked.status(), "Solved with help");
}

} // namespace
} // namespace kelvar
