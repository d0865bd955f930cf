// Solves a puzzle as a person would, always by the plainest technique that still removes a
// candidate, and rates it by the hardest technique the solve needed.
#pragma once

#include "FieldDeductions.h"
#include "PuzzleFields.h"

#include <cstdint>
#include <vector>

namespace kelvar {

struct PuzzleRating {
    bool solved = false;     // every cell down to one digit: the puzzle has exactly one solution
    std::uint8_t rating = 0; // the hardest technique used; Unrated when trial was allowed and fell short
    std::vector<DigitMask> candidates; // per cell, as the techniques left them
};

// Uses the techniques up to highest (Singles..Trial).
PuzzleRating ratePuzzle(const PuzzleFields& puzzle, Technique highest);

} // namespace kelvar
