// What the main window's messages do: size and activation, the menu help line in the status bar,
// the fit of the window to the board, and the board's painting.
#pragma once

#include "platform/ImageList.h"
#include "platform/Rect.h"

#include <cstdint>

namespace kelvar {

struct ShellState;

void onSize(ShellState& shell, std::uint32_t sizeType, int width, int height);
void onActivateApp(ShellState& shell, bool active);
// item and flags as a menu selection reports them; flags 0xFFFF when the menu closed.
void showMenuHelp(ShellState& shell, std::uint16_t item, std::uint16_t flags);
void fitWindowToBoard(ShellState& shell);
// Draws the part of the current board inside updateRect; nothing without a board.
void paintMainWindow(const ShellState& shell, DrawingTarget& target, const Rect& updateRect);

} // namespace kelvar
