// A saved game and the board in play, each made from the other.
#pragma once

#include "board/AppState.h"
#include "game/SavedGame.h"

namespace kelvar {

// Makes the game's board currentBoard: its values (with their fields checked), locks, pencil
// marks, answers shown and active cell; the caller repaints the whole board.
void restoreGame(AppState& state, const SavedGame& game);

// The board in play, which must exist, as a game; the time and the puzzle's origin are the
// caller's to add.
SavedGame gameOf(const AppState& state);

} // namespace kelvar
