// The puzzle of a saved game in the generation's own records: its solution, and its layout for
// filling the same pattern again.
#pragma once

#include "game/SavedGame.h"
#include "generation/LayoutGrid.h"
#include "generation/SolutionGrid.h"

namespace kelvar {

// The game's board as a filled solution, clue cells with their field lengths.
SolutionGrid solutionOf(const SavedGame& game);

// A game of the solution as a new board shows it: no entries, its first digit cell (row-major)
// active, no time played.
SavedGame newGame(const SolutionGrid& solution);

// The pattern without its border; the game must have been accepted by the reader, whose checks
// are the layout's own.
LayoutGrid layoutOf(const SavedGame& game);

} // namespace kelvar
