// The puzzle-code commands of the Game menu: the board's code copied as text or as the page's
// link, a code played from the Enter Puzzle Code dialog, and today's daily puzzle.
#pragma once

#include "game/PuzzleCode.h"
#include "generation/PuzzleJob.h"
#include "shell/GenerationSettings.h"

#include <functional>
#include <optional>
#include <string>

namespace kelvar {

struct ShellState;

// The seeded code of a run of settings from seed.
SeedCode seedCodeOf(const GenerationSettings& settings, std::uint32_t seed);

// Makes a job's puzzle (Made) the new game, as New does; its code names the seed that made it.
void playMadePuzzle(ShellState& shell, PuzzleJob& job, SeedCode code);

// The board's code: the seeded form while it is a run's puzzle made here, else the long form. A
// board must be there.
std::string puzzleCodeOf(const ShellState& shell);

void copyPuzzleCode(ShellState& shell);
// The page's address with the code as its fragment; nothing where the program is no page.
void copyPuzzleLink(ShellState& shell);

// The Enter Puzzle Code dialog, holding text at first and pressing OK at its first paint when
// given. made(true) once a code's puzzle is the new game; a refused code is named in a box and
// the dialog stays, with nothing changed.
void enterPuzzleCode(ShellState& shell, std::optional<std::string> text, std::function<void(bool made)> made);

// Today's daily puzzle as the new game, "Daily puzzle YYYY-MM-DD" on the status bar.
void playDailyPuzzle(ShellState& shell);

} // namespace kelvar
