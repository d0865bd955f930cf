// kelvar-puzzle --explain: the whole solve by hints, one numbered step a line.
#pragma once

#include "game/SavedGame.h"
#include "generation/SolutionGrid.h"
#include "hints/Hint.h"

#include <string>

namespace kelvar {

// "step N: TECHNIQUE: EXPLANATION" for every hint applied from board until the puzzle is solved,
// then "solved in N steps"; on a puzzle of several solutions where no deduction goes on, the hint's
// words and "stuck after N steps". A wrong entry is a step of its own, after which the wrong
// entries are cleared; past trial a step gives a cell's answer. An empty start is the empty board.
std::string explainText(const SolutionGrid& solution, PlayerBoard board);

// What the player has on a game's board, per digit cell of solution (solutionOf(game)).
PlayerBoard playerBoardOf(const SavedGame& game, const SolutionGrid& solution);

} // namespace kelvar
