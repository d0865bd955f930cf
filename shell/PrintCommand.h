// Print: the choice of what to print, then the system's printing of the board's sheets.
#pragma once

#include "board/Board.h"
#include "generation/PuzzleLevel.h"
#include "platform/print/PrintBoard.h"

#include <optional>
#include <string>

namespace kelvar {

struct ShellState;

// Kept for the run; the first print has the entries and no solution.
struct PrintChoices {
    bool entries = true;
    bool solution = false;
};

// The texts a printed document shows, from the string table.
struct PrintTexts {
    std::string title;    // "Kelvar puzzle": the job's name and the caption's start
    std::string solution; // the solution sheet's caption
};

// The board's sheets: the puzzle (with the entries and marks when chosen) under a caption that
// names its size and level, then the solution when chosen.
PrintDocument printDocumentOf(const Board& board, std::optional<PuzzleLevel> level,
                              const PrintChoices& choices, const PrintTexts& texts);

// The choices' dialog, then the printer; a failure is shown in a box. Needs a board.
void printPuzzle(ShellState& shell);
// The printer at once with the last choices, for a print the system began itself (the browser's
// Ctrl+P); the Ctrl's lock change is taken back first, as for Print's own key.
void printWithLastChoices(ShellState& shell);

} // namespace kelvar
