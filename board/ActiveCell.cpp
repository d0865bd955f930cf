// Activation, Auto Lock, locking and the Cell menu's check marks and greying.
#include "board/ActiveCell.h"

namespace kelvar {

namespace {

// Keeps track of the active cell and makes the board's flags, the screen and the Cell menu agree
// about it. selectCell moves between cells: it deactivates the old one, which may lock it, then
// activates the new one. Flag changes go to the board first, because the refresh and
// updateCellMenu read the board again, not the caller's copy. updateCellMenu finds its cell
// through activePos, so that must be set before the call.
void checkItem(AppState& state, CommandId command, bool checked)
{
    if (state.platform.cellMenu)
        state.platform.cellMenu->setItemChecked(command, checked);
}

void grayItem(AppState& state, CommandId command, bool grayed)
{
    if (state.platform.cellMenu)
        state.platform.cellMenu->setItemGrayed(command, grayed);
}

void refresh(AppState& state, CellPos pos)
{
    state.currentBoard->refreshCell(pos, state.platform.mainWindow);
}

void showLockChange(AppState& state, CellPos pos)
{
    if (pos == state.activePos)
        updateCellMenu(state);
    refresh(state, pos);
}

} // namespace

void activateCell(AppState& state, const BoardCell& cell, bool repaint)
{
    state.currentBoard->setCellFlags(cell.pos, CellActive);
    state.activePos = cell.pos;
    if (repaint) {
        refresh(state, cell.pos);
        updateCellMenu(state);
    }
}

void deactivateCell(AppState& state, bool repaint)
{
    if (state.activePos == NoCell)
        return;
    Board& board = *state.currentBoard;
    const BoardCell active = board.getCell(state.activePos);
    if (active.kind != DigitCell)
        return;
    board.clearCellFlags(state.activePos, CellActive);
    // Auto Lock acts on leaving a cell, so a filled cell that was unlocked by hand locks again
    // when another is selected; an empty one stays open.
    if ((state.appFlags & AutoLock) && active.value != EmptyValue)
        board.setCellFlags(state.activePos, CellLocked);
    if (repaint)
        refresh(state, state.activePos);
    checkItem(state, valueCommand(active.value), false);
    // Cleared last, because the flag changes and the refresh above still need the position.
    state.activePos = NoCell;
}

void selectCell(AppState& state, const BoardCell& cell, bool repaint)
{
    // Reselecting the active cell must do nothing: deactivating it first would let Auto Lock lock
    // a filled cell that stays in use.
    if (cell.pos == state.activePos)
        return;
    deactivateCell(state, repaint);
    activateCell(state, cell, repaint);
}

void lockCell(AppState& state, const BoardCell& cell, bool repaint)
{
    if (cell.kind != DigitCell || cell.value == EmptyValue)
        return;
    state.currentBoard->setCellFlags(cell.pos, CellLocked);
    if (repaint)
        showLockChange(state, cell.pos);
}

void unlockCell(AppState& state, const BoardCell& cell, bool repaint)
{
    state.currentBoard->clearCellFlags(cell.pos, CellLocked);
    if (repaint)
        showLockChange(state, cell.pos);
}

void toggleCellLock(AppState& state, const BoardCell& cell, bool repaint)
{
    if (cell.kind != DigitCell)
        return;
    // The direction comes from the caller's copy, so a copy taken before an earlier lock change
    // would repeat that change instead of reversing it.
    if (cell.flags & CellLocked)
        unlockCell(state, cell, repaint);
    else
        lockCell(state, cell, repaint);
}

void updateCellMenu(AppState& state)
{
    if (state.activePos == NoCell)
        return;
    const BoardCell active = state.currentBoard->getCell(state.activePos);
    if (active.kind != DigitCell)
        return;
    const bool locked = (active.flags & CellLocked) != 0;
    checkItem(state, LockCommand, locked);
    // Runs to EmptyValue (10), so the clear item is covered too; unchecking all ten first leaves
    // just the active value's item checked below.
    for (std::uint8_t value = 1; value <= EmptyValue; ++value) {
        checkItem(state, valueCommand(value), false);
        grayItem(state, valueCommand(value), locked);
    }
    checkItem(state, valueCommand(active.value), true);
    grayItem(state, LockCommand, active.value == EmptyValue);
    // The marks, which only an empty cell takes (and an empty cell is never locked).
    const bool noMarks = active.value != EmptyValue || locked;
    for (unsigned digit = 1; digit <= 9; ++digit) {
        checkItem(state, markCommand(digit), (active.marks & digitBit(digit)) != 0);
        grayItem(state, markCommand(digit), noMarks);
    }
    grayItem(state, IDM_CLEAR_MARKS, noMarks);
}

} // namespace kelvar
