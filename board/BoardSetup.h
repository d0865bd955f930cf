// Building the board from a solved puzzle, entering values with the check of both fields through
// the cell, and making a pattern's puzzle current.
#pragma once

#include "board/AppState.h"
#include "board/BoardCell.h"
#include "generation/LayoutGrid.h"
#include "generation/PuzzleLevel.h"
#include "generation/SolutionGrid.h"

#include <cstdint>
#include <memory>

namespace kelvar {

// Makes board currentBoard with its first digit cell (row-major) active, as a new board, its cells
// of the renderer's size.
void putBoardInPlay(AppState& state, std::unique_ptr<Board> board);

// Replaces currentBoard with a board of the solution's shape, every value empty and the first
// digit cell (row-major) active. The solution stays the caller's.
void buildBoard(AppState& state, const SolutionGrid& solution);

// cell: a copy just taken from the board; value 1..9, or EmptyValue. Does nothing for a copy of
// a clue or block cell.
void setCellValue(AppState& state, const BoardCell& cell, std::uint8_t value, bool repaint);

// Makes solution currentBoard and level the puzzle's, releasing the old board first.
void makeSolutionCurrent(AppState& state, const SolutionGrid& solution, PuzzleLevel level);

// Fills layout at level with a fixed-layout PuzzleJob that continues the random sequence and makes
// the result current as makeSolutionCurrent does. currentLayout is left to the caller. False when
// the layout has no puzzle of the level: then the puzzle is as it was.
bool makePuzzleCurrent(AppState& state, const LayoutGrid& layout, PuzzleLevel level = PuzzleLevel::Any);

// New digits for currentLayout's pattern at the current puzzle's level, continuing the random
// sequence; needs a current layout. False when the layout has no puzzle of that level: then
// nothing changed.
bool fillAgain(AppState& state);

} // namespace kelvar
