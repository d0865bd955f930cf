// The puzzles named rather than described: by a seeded code (--code) or by a date (--daily).
#pragma once

#include "PuzzleOptions.h"

#include <string>

namespace kelvar {

// The options that a seeded code or the daily puzzle stands for, as if given one by one; the
// daily puzzle restarts until it is made and shows its code. Other options come back as they are.
PuzzleOptions withNamedPuzzle(PuzzleOptions options);

// "daily YYYY-MM-DD WEEKDAY" and a newline for the date asked for (checked), or today's local date.
std::string dailyLine(const std::string& asked);

} // namespace kelvar
