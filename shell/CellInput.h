// The player's input: commands of the menus and accelerators, keys, mouse and wheel.
#pragma once

#include "platform/Keys.h"
#include "platform/Menu.h"

#include <cstdint>
#include <string>

namespace kelvar {

struct ShellState;

void onCommand(ShellState& shell, CommandId id);
// A file dropped on the main window opens as Open opens a game, a template as a new puzzle.
void onFileDropped(ShellState& shell, const std::string& path);
// The page's Take Over: the game that another tab kept goes on the board.
void onTakeOver(ShellState& shell);
void onKeyDown(ShellState& shell, Key key);
// A key held with Alt: the top-row digits toggle the active cell's marks (0 clears them). False
// for a key that is not the shell's, which the window system then handles as its own.
bool onSystemKeyDown(ShellState& shell, Key key);
// held: the modifier keys down with the move.
void onMouseMove(ShellState& shell, int x, int y, ModifierKeys held);
void onLeftButtonDown(ShellState& shell, int x, int y);
void onRightButtonDown(ShellState& shell, int x, int y);
// A tap of a finger or a pen: the digit cell there becomes the active one; a tap on the active
// cell leaves it as it is (a click would toggle its lock).
void onTap(ShellState& shell, int x, int y);
int onMouseWheel(ShellState& shell, int delta);
// Whether client pixel (x, y) lies on a digit cell of the board: the page leaves the wheel elsewhere
// to scroll itself.
bool isDigitCellAt(const ShellState& shell, int x, int y);

} // namespace kelvar
