// The active cell, Auto Lock, locks and the Cell menu that follows them.
#include "BoardTestSupport.h"

#include "board/ActiveCell.h"
#include "board/BoardRenderer.h"
#include "board/BoardSetup.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Runs the active-cell and lock calls on an AppState and checks what they leave in the cell flags,
// the menu items and the window's invalidations, which RecordingPlatform collects. The board is 3
// x 3 with clues in row 0 and column 0, so the digit cells are (1, 1) to (2, 2). Cells are 25
// units wide, so the one at row r, column c starts at x = 25c, y = 25r. The records pile up during
// a test, so many steps clear them before the call they measure.
class ActiveCellTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The digits are the solution and the clues its sums: column 1 has 1 + 3 = 4, row 1 has 1
        // + 2 = 3. They are not the player's values, so a cell the tests call empty has a digit
        // here.
        platform.play(boardFromRows({
            "#    4\\-  3\\-",
            "-\\3  1     2",
            "-\\4  3     1",
        }));
    }

    BoardCell cell(std::int16_t row, std::int16_t column) const { return platform.cell(row, column); }
    void enter(std::int16_t row, std::int16_t column, std::uint8_t value)
    {
        setCellValue(state, cell(row, column), value, true);
    }
    // Indexing adds a default entry for a command the menu was never told of, so the checks that
    // nothing was reported use empty() or contains() instead.
    MenuItemState item(CommandId command) { return platform.menu.items[command]; }
    std::vector<Rect> invalidated() const
    {
        // Order and repeats are kept, so a comparison also fixes the sequence of repaints and
        // shows a cell repainted twice.
        std::vector<Rect> rects;
        for (const Invalidation& invalidation : platform.window.invalidations)
            rects.push_back(invalidation.rect);
        return rects;
    }

    RecordingPlatform platform;
    // Refers into platform, which therefore has to be declared first.
    AppState& state = platform.state;
};

TEST_F(ActiveCellTest, ActivateMarksTheCellAndRepaintsOnlyWhenAsked)
{
    // Without repaint the menu is left alone as well, not just the window.
    activateCell(state, cell(1, 1), false);
    EXPECT_EQ(state.activePos, (CellPos{1, 1}));
    EXPECT_EQ(cell(1, 1).flags, CellActive);
    EXPECT_TRUE(platform.window.invalidations.empty());
    EXPECT_TRUE(platform.menu.items.empty());

    // activateCell repaints and reports even a cell that is already active; selectCell does not,
    // as a later test shows.
    activateCell(state, cell(1, 1), true);
    EXPECT_EQ(digitImagesOf(cell(1, 1)).background, 1);
    EXPECT_EQ(invalidated(), (std::vector<Rect>{{25, 25, 50, 50}}));
    EXPECT_EQ(item(valueCommand(EmptyValue)), (MenuItemState{true, false}));
}

TEST_F(ActiveCellTest, AutoLockLocksTheCellLeftBehindOnlyWhenItHoldsAValue)
{
    state.appFlags = AutoLock;
    activateCell(state, cell(1, 1), true);
    // The solution has 1 here, so the 5 shows that Auto Lock asks for a value, not for the right
    // one.
    enter(1, 1, 5);
    selectCell(state, cell(1, 2), true);
    // Compared as a whole, so CellActive must be gone as well as CellLocked set.
    EXPECT_EQ(cell(1, 1).flags, CellLocked);
    EXPECT_EQ(digitImagesOf(cell(1, 1)).digitStrip, LockedDigits);
    EXPECT_EQ(cell(1, 2).flags, CellActive);
    EXPECT_EQ(state.activePos, (CellPos{1, 2}));

    selectCell(state, cell(2, 1), true); // (1, 2) is empty: left unlocked
    EXPECT_EQ(cell(1, 2).flags, 0u);
}

TEST_F(ActiveCellTest, WithoutAutoLockLeavingACellKeepsItUnlocked)
{
    activateCell(state, cell(1, 1), true);
    enter(1, 1, 5);
    selectCell(state, cell(1, 2), true);
    EXPECT_EQ(cell(1, 1).flags, 0u);
}

TEST_F(ActiveCellTest, DeactivateUnchecksTheOldValueAndClearsTheActivePosition)
{
    activateCell(state, cell(1, 1), true);
    enter(1, 1, 4);
    EXPECT_EQ(item(valueCommand(4)), (MenuItemState{true, false}));
    platform.window.invalidations.clear();

    // Unlike activateCell without repaint, this still updates the menu: the 4 loses its check mark
    // though nothing is invalidated.
    deactivateCell(state, false);
    EXPECT_EQ(state.activePos, NoCell);
    EXPECT_EQ(cell(1, 1).flags, 0u);
    EXPECT_EQ(item(valueCommand(4)).checked, false);
    EXPECT_TRUE(platform.window.invalidations.empty());

    // Cleared so that an entry made by either of the next two calls would show.
    platform.menu.items.clear();
    deactivateCell(state, true); // no active cell: nothing
    reportActiveCell(state);
    EXPECT_TRUE(platform.menu.items.empty());
    EXPECT_TRUE(platform.window.invalidations.empty());
}

TEST_F(ActiveCellTest, SelectingTheActiveCellChangesAndRepaintsNothing)
{
    activateCell(state, cell(1, 1), true);
    platform.window.invalidations.clear();
    platform.menu.items.clear();
    selectCell(state, cell(1, 1), true);
    EXPECT_EQ(cell(1, 1).flags, CellActive);
    EXPECT_TRUE(platform.window.invalidations.empty());
    EXPECT_TRUE(platform.menu.items.empty());
}

TEST_F(ActiveCellTest, SelectRepaintsTheOldAndTheNewCell)
{
    activateCell(state, cell(1, 1), true);
    platform.window.invalidations.clear();
    selectCell(state, cell(2, 2), true);
    // The cell left comes first, then the cell entered.
    EXPECT_EQ(invalidated(), (std::vector<Rect>{{25, 25, 50, 50}, {50, 50, 75, 75}}));
    EXPECT_EQ(digitImagesOf(cell(1, 1)).background, 0);
    EXPECT_EQ(digitImagesOf(cell(2, 2)).background, 1);
}

// With the fields highlighted, a move repaints the fields left and the fields entered, each cell
// once, so that the highlight moves with the active cell; refreshActiveFields repaints the whole
// cross for a highlight turned on or off.
TEST_F(ActiveCellTest, AMoveRepaintsTheHighlightedFieldsLeftAndEntered)
{
    activateCell(state, cell(1, 1), true);
    platform.window.invalidations.clear();
    // Set only after the activation, so the move itself has to repaint the fields of the cell
    // left, (1, 1), too.
    state.appFlags |= HighlightFields;
    selectCell(state, cell(2, 2), true);
    // Each group is the cell, then its row neighbour, then its column neighbour. (1, 2) and (2, 1)
    // lie in the fields of both cells and so appear twice.
    EXPECT_EQ(invalidated(), (std::vector<Rect>{{25, 25, 50, 50},
                                                {50, 25, 75, 50},
                                                {25, 50, 50, 75},
                                                {50, 50, 75, 75},
                                                {25, 50, 50, 75},
                                                {50, 25, 75, 50}}))
        << "(1, 1) and its fields' (1, 2) and (2, 1), then (2, 2) and its fields' (2, 1) and (1, 2)";

    platform.window.invalidations.clear();
    refreshActiveFields(state);
    EXPECT_EQ(invalidated(), (std::vector<Rect>{{50, 50, 75, 75}, {25, 50, 50, 75}, {50, 25, 75, 50}}));
    platform.window.invalidations.clear();
    // The three rectangles expected below all come from this call; the refresh after it finds no
    // active cell and adds none.
    deactivateCell(state, true);
    refreshActiveFields(state);
    EXPECT_EQ(invalidated(), (std::vector<Rect>{{50, 50, 75, 75}, {25, 50, 50, 75}, {50, 25, 75, 50}}))
        << "nothing more without an active cell";
}

TEST_F(ActiveCellTest, OnlyADigitCellWithAValueCanBeLocked)
{
    lockCell(state, cell(1, 1), true); // empty
    lockCell(state, cell(0, 1), true); // a clue
    EXPECT_EQ(cell(1, 1).flags, 0u);
    EXPECT_EQ(cell(0, 1).flags, 0u);
    EXPECT_TRUE(platform.window.invalidations.empty());

    // A value that differs from the solution's 1 can be locked too.
    enter(2, 2, 3);
    toggleCellLock(state, cell(2, 2), true);
    EXPECT_EQ(cell(2, 2).flags, CellLocked);
    toggleCellLock(state, cell(2, 2), true);
    EXPECT_EQ(cell(2, 2).flags, 0u);
    EXPECT_EQ(digitImagesOf(cell(2, 2)).digitStrip, PlainDigits);

    // The toggle refuses a clue just as lockCell does.
    toggleCellLock(state, cell(0, 1), true);
    EXPECT_EQ(cell(0, 1).flags, 0u);
}

TEST_F(ActiveCellTest, CellMenuFollowsValueAndLock)
{
    activateCell(state, cell(1, 1), true);
    // The first flag is the check mark; the second is set when the cell's state rules the command
    // out, here locking an empty cell.
    EXPECT_EQ(item(LockCommand), (MenuItemState{false, true}));
    for (std::uint8_t value = 1; value <= 9; ++value)
        EXPECT_EQ(item(valueCommand(value)), (MenuItemState{false, false}));
    EXPECT_EQ(item(valueCommand(EmptyValue)), (MenuItemState{true, false}));

    enter(1, 1, 4);
    EXPECT_EQ(item(LockCommand), (MenuItemState{false, false}));
    EXPECT_EQ(item(valueCommand(4)), (MenuItemState{true, false}));
    EXPECT_EQ(item(valueCommand(EmptyValue)), (MenuItemState{false, false}));

    lockCell(state, cell(1, 1), true);
    EXPECT_EQ(item(LockCommand), (MenuItemState{true, false}));
    // The lock rules out every value, yet the 4 keeps its check mark, so the menu still shows what
    // the cell holds.
    for (std::uint8_t value = 1; value <= 9; ++value)
        EXPECT_EQ(item(valueCommand(value)), (MenuItemState{value == 4, true}));
    EXPECT_EQ(item(valueCommand(EmptyValue)), (MenuItemState{false, true}));
    // The background is 1 for an active cell and 3 for one that is active and locked.
    EXPECT_EQ(digitImagesOf(cell(1, 1)).background, 3);
    EXPECT_EQ(digitImagesOf(cell(1, 1)).digitStrip, LockedActiveDigits);

    unlockCell(state, cell(1, 1), true);
    EXPECT_EQ(item(LockCommand), (MenuItemState{false, false}));
    // Unlocking keeps the 4, so the empty value becomes available without being checked.
    EXPECT_EQ(item(valueCommand(EmptyValue)), (MenuItemState{false, false}));
    EXPECT_FALSE(platform.menu.items.contains(2012)); // Show Answer items are never touched
}

TEST_F(ActiveCellTest, LockingAnotherCellLeavesTheMenuAlone)
{
    activateCell(state, cell(1, 1), true);
    enter(2, 2, 3);
    platform.menu.items.clear();
    platform.window.invalidations.clear();
    // The menu describes the active cell (1, 1), so locking (2, 2) only repaints that cell.
    lockCell(state, cell(2, 2), true);
    EXPECT_TRUE(platform.menu.items.empty());
    EXPECT_EQ(invalidated(), (std::vector<Rect>{{50, 50, 75, 75}}));
}

TEST_F(ActiveCellTest, LockOperationsWithoutRepaintChangeOnlyTheFlags)
{
    activateCell(state, cell(1, 1), true);
    enter(1, 1, 3);
    platform.window.invalidations.clear();
    platform.menu.items.clear();

    // From here the lock goes on, off, on, off and on again, and CellActive has to survive each
    // change.
    lockCell(state, cell(1, 1), false);
    EXPECT_EQ(cell(1, 1).flags, CellActive | CellLocked);
    toggleCellLock(state, cell(1, 1), false);
    EXPECT_EQ(cell(1, 1).flags, CellActive);
    toggleCellLock(state, cell(1, 1), false);
    EXPECT_EQ(cell(1, 1).flags, CellActive | CellLocked);
    unlockCell(state, cell(1, 1), false);
    EXPECT_EQ(cell(1, 1).flags, CellActive);
    lockCell(state, cell(1, 1), false);

    EXPECT_TRUE(platform.window.invalidations.empty());
    EXPECT_TRUE(platform.menu.items.empty());
}

TEST_F(ActiveCellTest, AValueSetOnALockedCellKeepsTheLock)
{
    activateCell(state, cell(1, 1), true);
    enter(1, 1, 3);
    lockCell(state, cell(1, 1), true);
    // setCellValue itself does not refuse a locked cell; the lock shows in the menu, where the
    // value commands are ruled out.
    enter(1, 1, 7);
    EXPECT_EQ(cell(1, 1).flags, CellActive | CellLocked);
    EXPECT_EQ(cell(1, 1).value, 7);
    EXPECT_EQ(digitImagesOf(cell(1, 1)).digitStrip, LockedActiveDigits);
    EXPECT_EQ(item(LockCommand), (MenuItemState{true, false}));
    // Checked for the new 7 and still ruled out by the lock, so the menu followed the value
    // without losing the lock.
    EXPECT_EQ(item(valueCommand(7)), (MenuItemState{true, true}));
}

} // namespace
} // namespace kelvar
