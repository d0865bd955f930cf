// Pencil marks: the candidate digits a player notes in an empty digit cell.
#pragma once

#include "board/AppState.h"
#include "board/BoardCell.h"

namespace kelvar {

// Toggles the digit's mark on the cell, a copy just taken from the board; a locked cell or one
// with a value keeps its marks.
void toggleCellMark(AppState& state, const BoardCell& cell, unsigned digit);
// Clears the cell's marks, with the same refusals.
void clearCellMarks(AppState& state, const BoardCell& cell);

// The digit just placed at pos is no candidate of the other cells of its two fields any more.
void removeMarkFromFields(AppState& state, CellPos pos, unsigned digit);

// Every empty cell's marks become the digits that its two fields' combinations and the digits
// placed in them allow.
void fillInAllMarks(AppState& state);
void clearAllMarks(AppState& state);

} // namespace kelvar
