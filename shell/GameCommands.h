// The saved-game commands of the Game menu: Open, Save and Save As over the file dialogs, and the
// title that names the file the board belongs to and says whether the game has changed since;
// Restart Puzzle.
#pragma once

#include "game/SavedGame.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kelvar {

struct ShellState;

// The board on screen is a new puzzle that belongs to no file (the title is plain "Kelvar"
// again). seed: the generation run's, when the board is that run's puzzle.
void startNewGame(ShellState& shell, std::optional<std::uint32_t> seed);

// The board in play, which must exist, as Save writes it: with the time played so far.
SavedGame currentGame(ShellState& shell);

// Makes the game the board in play, with its layout current, an empty history and its time going
// on from what it holds; it belongs to path (the title names it), or to no file.
void restoreSavedGame(ShellState& shell, const SavedGame& game, const std::optional<std::string>& path);

// opened(true) when a game was read and is now on the board, with its layout current, an empty
// history and its time going on from what was saved; opened(false) when the dialog was cancelled
// or the file refused (shown in a box, closed by then), and nothing changed.
void openGame(ShellState& shell, std::function<void(bool opened)> opened);
// As openGame, for the game file at path.
void openGameFile(ShellState& shell, const std::string& path, const std::function<void(bool opened)>& opened);

// To the file the board belongs to; without one, as saveGameAs. currentBoard must exist, and does
// when the path is chosen.
void saveGame(ShellState& shell);
void saveGameAs(ShellState& shell);

// After the board may have changed: the title ends in " *" while the game differs from the file
// it belongs to (its bytes but the time line); a game of no file has no star.
void noteGameChanges(ShellState& shell);
// The board came back from elsewhere (a kept game) and names the file at path: the star says
// whether it differs from what the file holds now.
void compareWithFile(ShellState& shell, const std::string& path);

// Every entry, lock and mark cleared and the time back to 0; the puzzle and its file stay.
void restartPuzzle(ShellState& shell);

} // namespace kelvar
