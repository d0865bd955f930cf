// The sum combinations of a field: the sets of distinct digits that make its clue's total, and
// those still open given the digits already placed in it.
#pragma once

#include "board/Board.h"
#include "board/FieldWalk.h"

#include <cstdint>
#include <vector>

namespace kelvar {

// Every set of length distinct digits 1..9 totalling sum, in the order of their digits written
// out ("19" before "28"); none for a sum that no such set makes.
std::vector<DigitMask> sumCombinations(unsigned sum, unsigned length);

struct FieldOptions {
    std::uint8_t sum = 0;
    std::uint8_t length = 0;
    DigitMask placed = 0; // the digits the field's cells hold
    // The combinations that hold every placed digit; none when a digit is placed twice.
    std::vector<DigitMask> combinations;
};

// The field along axis through pos, a digit cell.
FieldOptions fieldOptions(const Board& board, CellPos pos, FieldAxis axis);

// The digits the field's empty cells may still take.
DigitMask openDigits(const FieldOptions& options);

} // namespace kelvar
