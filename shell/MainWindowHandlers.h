// What the main window's messages do: size and activation, the menu help line in the status bar,
// the fit of the window to the board, and the board's painting.
#pragma once

#include "platform/ImageList.h"
#include "platform/Menu.h"
#include "platform/Rect.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kelvar {

struct ShellState;

// The status bar holds 256 characters with the terminator.
constexpr std::size_t StatusTextLength = 255;

// The main window's client area has a new size (0 x 0 while it is minimized); the status bar has
// placed itself along its bottom already.
void onSize(ShellState& shell, int width, int height);
void onActivateApp(ShellState& shell, bool active);
// While a menu is open the status bar shows its highlighted command's help line, and nothing for
// anything else; once it closes, the play's text or nothing.
void showMenuHelp(ShellState& shell, const MenuHighlight& highlight);
void fitWindowToBoard(ShellState& shell);

// The status bar with text and partCount parts across the client width; false when it could not
// be made, and then the program goes on without it.
bool createStatusBar(ShellState& shell, std::string_view text, int partCount);
// Spreads partCount parts over the client width; "Ready" is the text under the others again.
void resetStatusParts(ShellState& shell, int partCount);
// The parts without a change of text: partCount parts, or while the clock shows, the first part
// and the clock's at the right end.
void setStatusParts(ShellState& shell, int partCount);
// The first part shows the first text of shell.status that is there: the menu's help line, a
// hint, the solved text, the combinations line, and else "Ready" or nothing. A combinations line
// wider than the first part stands in rows under the parts instead, as wide as the window.
void showStatus(ShellState& shell);

// line broken into rows of at most width pixels between its words (a field's heading counts as
// one), '\n' between the rows; a word wider than width stands alone in its row.
std::string wrapAtWords(std::string_view line, int width,
                        const std::function<int(std::string_view)>& textWidth);

// Draws the part of the current board inside updateRect; nothing without a board.
void paintMainWindow(const ShellState& shell, DrawingTarget& target, const Rect& updateRect);

} // namespace kelvar
