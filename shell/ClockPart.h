// Show Clock: the status bar's right part with the puzzle's level and size and the time played,
// redrawn by a timer while the window is active; while it is on, the time played pauses whenever
// the window is inactive or minimized and once the puzzle is solved.
#pragma once

#include "generation/PuzzleLevel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kelvar {

struct ShellState;

// The status bar's part for the clock, in pixels: room for "Medium 25 x 25  10:00:00".
constexpr int ClockPartWidth = 180;

// "Easy 10 x 10", or "10 x 10" for a puzzle of level Any (none).
std::string levelText(std::optional<PuzzleLevel> level, int rows, int columns);

// Turns the clock's part on or off (the Settings menu's check mark follows).
void setShowClock(ShellState& shell, bool on);
// After anything that may start or stop the time or change what the part says: the time paused or
// going on, the part's text, and its timer armed for the next whole second or stopped.
void updateClock(ShellState& shell);

} // namespace kelvar
