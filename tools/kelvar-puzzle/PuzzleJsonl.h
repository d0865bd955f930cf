// kelvar-puzzle --jsonl: a puzzle of a batch as one line of JSON.
#pragma once

#include "PuzzleBatch.h"

#include <string>

namespace kelvar {

// {"code":..., "size":[rows, columns], "level":"medium", "rating":N, "clues":[[row, column, down,
// across], ...], "solution":["...", ...]}: size is the layout's; clues are the board's clue cells
// (border included, from 0) with at least one sum, null where no field starts; solution is the
// board's rows, a digit per digit cell and "." for any other. Ends with a newline.
std::string jsonLine(const BatchPuzzle& puzzle);

} // namespace kelvar
