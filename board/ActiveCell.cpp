// Activation, Auto Lock and locking.
#include "board/ActiveCell.h"

namespace kelvar {

namespace {

void refresh(AppState& state, CellPos pos)
{
    state.currentBoard->refreshCell(pos, state.platform.changes);
}

void showLockChange(AppState& state, CellPos pos)
{
    if (pos == state.activePos)
        reportActiveCell(state);
    refresh(state, pos);
}

} // namespace

void activateCell(AppState& state, const BoardCell& cell, bool repaint)
{
    state.currentBoard->setCellFlags(cell.pos, CellActive);
    state.activePos = cell.pos;
    if (repaint) {
        refresh(state, cell.pos);
        reportActiveCell(state);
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
    if ((state.appFlags & AutoLock) && active.value != EmptyValue)
        board.setCellFlags(state.activePos, CellLocked);
    if (repaint)
        refresh(state, state.activePos);
    state.platform.changes.cellDeactivated(active);
    state.activePos = NoCell;
}

void selectCell(AppState& state, const BoardCell& cell, bool repaint)
{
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
    if (cell.flags & CellLocked)
        unlockCell(state, cell, repaint);
    else
        lockCell(state, cell, repaint);
}

void reportActiveCell(AppState& state)
{
    if (state.activePos == NoCell)
        return;
    const BoardCell active = state.currentBoard->getCell(state.activePos);
    if (active.kind == DigitCell)
        state.platform.changes.activeCellChanged(active);
}

} // namespace kelvar
