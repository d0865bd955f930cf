// What a screen reader says of a cell: the words a sighted player would use for what it shows,
// the same on every front end.
#pragma once

#include "board/AppState.h"
#include "board/BoardCell.h"

#include <string>

namespace kelvar {

// "Row 3, column 4: 7, locked", "Row 2, column 5: empty, marks 1 2 5",
// "Row 1, column 3: clue: across 16, down 10, across wrong", "Row 1, column 1: block"; rows and
// columns counted from 1 at the board's top-left corner.
std::string cellName(const BoardCell& cell);

// The board's own name, "Board".
std::string boardName();

// The active cell's name, or the board's while no cell is active.
std::string activeCellName(const AppState& state);

} // namespace kelvar
