// What the status bar says of the play beside its original texts ("Ready" or nothing): that the puzzle is
// solved, and the combinations of the active cell's fields.
#pragma once

#include "board/Board.h"
#include "platform/Resources.h"

#include <cstdint>
#include <string>

namespace kelvar {

struct ShellState;

// "M:SS", or "H:MM:SS" from an hour on.
std::string playTimeText(std::uint32_t milliseconds);

// Every digit cell holds a value and no clue is marked.
bool isSolved(const Board& board);

// The open digits of each combination of the active cell's two fields, for example
// "Across 23 in 3: 689  Down 16 in 2: 79".
std::string combinationsLine(const Board& board, CellPos active, Resources& texts);

// After an input that changed the board (boardChanged) or moved the active cell: "Solved in",
// "Solved with N hints" or "Solved with help" once the board is solved, else the combinations line
// when it is on (a hint's or a check's text stands until a change); a solved text that a change
// made out of date gives way to "Ready".
void showPlayStatus(ShellState& shell, bool boardChanged);

// The status texts again after the program's language changed: the solved text and the
// combinations line made anew; a hint's or a check's text gives way to "Ready".
void retranslateStatus(ShellState& shell);

// Turns the combinations line on or off (the Settings menu's check mark follows).
void setShowCombinations(ShellState& shell, bool on);

} // namespace kelvar
