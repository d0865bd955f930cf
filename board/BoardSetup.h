// Building the board from a solved puzzle, entering values with the check of both fields through
// the cell, and making a pattern's puzzle current.
#pragma once

#include "board/AppState.h"
#include "board/BoardCell.h"
#include "generation/FillingRepair.h"
#include "generation/SolutionGrid.h"

#include <cstdint>
#include <memory>

namespace kelvar {

// Makes board currentBoard with its first digit cell (row-major) active, as a new board.
void putBoardInPlay(AppState& state, std::unique_ptr<Board> board);

// Replaces currentBoard with a board of the solution's shape, every value empty and the first
// digit cell (row-major) active. The solution stays the caller's.
void buildBoard(AppState& state, const SolutionGrid& solution);

// cell: a copy just taken from the board; value 1..9, or EmptyValue. Does nothing for a copy of
// a clue or block cell.
void setCellValue(AppState& state, const BoardCell& cell, std::uint8_t value, bool repaint);

// Fills layout from the random source at level and makes the result currentBoard and level the
// puzzle's, releasing the old board only once the new solution is ready. currentLayout is left
// to the caller. Anything but Made leaves the puzzle as it was; progress (the layout search's
// callback) hears from a long repair and may stop it.
LevelOutcome makePuzzleCurrent(AppState& state, const LayoutGrid& layout,
                               PuzzleLevel level = PuzzleLevel::Any, const ProgressCallback& progress = {});

// New digits for currentLayout's pattern at the current puzzle's level, continuing the random
// sequence; needs a current layout. False when the layout has no puzzle of that level: then
// nothing changed.
bool fillAgain(AppState& state);

} // namespace kelvar
