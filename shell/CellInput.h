// The player's input: commands of the menus and accelerators, keys, mouse and wheel.
#pragma once

#include "platform/KeyState.h"
#include "platform/Menu.h"

#include <cstdint>

namespace kelvar {

struct ShellState;

// Mouse message key-state bits, with the values Win32 gives them.
enum : std::uint32_t { MouseShift = 0x04, MouseControl = 0x08 };

void onCommand(ShellState& shell, CommandId id);
void onKeyDown(ShellState& shell, VirtualKey key);
// A key held with Alt: the top-row digits toggle the active cell's marks (0 clears them). False
// for a key that is not the shell's, which the window system then handles as its own.
bool onSystemKeyDown(ShellState& shell, VirtualKey key);
void onMouseMove(ShellState& shell, int x, int y, std::uint32_t keyState);
void onLeftButtonDown(ShellState& shell, int x, int y);
void onRightButtonDown(ShellState& shell, int x, int y);
int onMouseWheel(ShellState& shell, int delta);

} // namespace kelvar
