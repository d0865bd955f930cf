// Where a start gets its first board, tried in order: a file given to the program (a game or a
// template), a puzzle code given at start, then the game kept at the last exit when Continue at Start is on,
// then the first New-puzzle dialog, which also runs when the kept game is refused (told in a box first).
// Whatever board comes but the kept game itself, the kept game becomes the previous one.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kelvar {

struct ShellState;

// made(true) once a board is in play, made(false) when the first dialog was cancelled.
void makeFirstBoard(ShellState& shell, const std::optional<std::string>& givenFile,
                    std::function<void(bool made)> made);

} // namespace kelvar
