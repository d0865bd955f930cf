// Activation, Auto Lock and locking.
#include "board/ActiveCell.h"

#include "board/FieldWalk.h"

namespace kelvar {

namespace {

// Moves the active cell and its locks around the current board, keeping the cell flags, activePos
// and the display in step. Selecting a cell first deactivates the old one, which may lock it, then
// activates the new one. Flags are changed before cells are refreshed or reported, since reports
// read the cell back from the board.
void refresh(AppState& state, CellPos pos)
{
    state.currentBoard->refreshCell(pos, state.platform.changes);
}

// The cells of pos's fields but pos itself.
void refreshFieldsOf(AppState& state, CellPos pos)
{
    // Each walk starts at the field's clue and ends at NoCell. With a horizontal field of 3 cells
    // and a vertical one of 4, 2 + 3 = 5 cells are refreshed; callers refresh pos themselves.
    const Board& board = *state.currentBoard;
    for (const FieldAxis axis : {FieldAxis::Horizontal, FieldAxis::Vertical})
        for (CellPos cell = nextFieldCell(board, fieldClue(board, pos, axis), axis); cell != NoCell;
             cell = nextFieldCell(board, cell, axis))
            if (cell != pos)
                refresh(state, cell);
}

// A move of the active cell moves the highlight with it.
void refreshHighlight(AppState& state, CellPos pos)
{
    if (state.appFlags & HighlightFields)
        refreshFieldsOf(state, pos);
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
        refreshHighlight(state, cell.pos);
        reportActiveCell(state);
    }
}

void deactivateCell(AppState& state, bool repaint)
{
    if (state.activePos == NoCell)
        return;
    Board& board = *state.currentBoard;
    // A copy taken before the flags change, so cellDeactivated below gets the cell still marked
    // active and without a lock Auto Lock has just set.
    const BoardCell active = board.getCell(state.activePos);
    if (active.kind != DigitCell)
        return;
    board.clearCellFlags(state.activePos, CellActive);
    if ((state.appFlags & AutoLock) && active.value != EmptyValue)
        board.setCellFlags(state.activePos, CellLocked);
    if (repaint) {
        refresh(state, state.activePos);
        refreshHighlight(state, state.activePos);
    }
    state.platform.changes.cellDeactivated(active);
    // Cleared last, because the flag changes and refreshes above still need the position.
    state.activePos = NoCell;
}

void selectCell(AppState& state, const BoardCell& cell, bool repaint)
{
    // Without this return, selecting the active cell again would deactivate it, and Auto Lock
    // would lock its value.
    if (cell.pos == state.activePos)
        return;
    deactivateCell(state, repaint);
    activateCell(state, cell, repaint);
}

void lockCell(AppState& state, const BoardCell& cell, bool repaint)
{
    // Empty cells are never locked, so toggling one that is unlocked changes nothing.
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
    // The choice rests on the flags in the cell passed in, so these must be current.
    if (cell.flags & CellLocked)
        unlockCell(state, cell, repaint);
    else
        lockCell(state, cell, repaint);
}

void refreshActiveFields(AppState& state)
{
    if (state.activePos == NoCell || state.currentBoard->kindAt(state.activePos) != DigitCell)
        return;
    refresh(state, state.activePos);
    refreshFieldsOf(state, state.activePos);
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
