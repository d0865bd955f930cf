// What the player does to the active cell beyond entering a value: moving it, popping up the Cell
// menu beside it, and revealing answers.
#pragma once

#include "board/BoardCell.h"
#include "board/FieldWalk.h"
#include "platform/Menu.h"
#include "platform/Rect.h"

#include <optional>

namespace kelvar {

struct AppState;
struct ShellState;

// A copy of the active cell; none while no cell is active or it is not a digit cell.
std::optional<BoardCell> activeDigitCell(const AppState& state);

// Steps of -1, 0 or +1 along the row and the column, wrapping within them and skipping clue and
// block cells. Shift held locks the cell reached, else Ctrl held unlocks it.
void moveActiveCell(ShellState& shell, int columnStep, int rowStep, bool repaint);

// Pops up the Cell menu at a client point of the main window.
void showContextMenu(ShellState& shell, Point client, TrackButton button);

// Set the answers even on locked cells; the locks stay.
void showCellAnswer(ShellState& shell);
void showFieldAnswer(ShellState& shell, FieldAxis axis);

} // namespace kelvar
