// The words of the hints: cells, fields, digits and the techniques by name.
#pragma once

#include "generation/FieldDeductions.h"

#include <string>

namespace kelvar {

// "Singles", "Combinations", "Fitting combinations", "Naked subsets", "Completions", "Trial".
std::string techniqueName(Technique technique);

// How cells and fields are called: a cell by its row and column on the board ("r2c4"), a field by
// its direction, sum and length ("Across 16 in 2").
class HintNames {
public:
    HintNames(const PuzzleFields& puzzle, std::uint16_t gridColumns) : puzzle_(&puzzle), columns_(gridColumns)
    {
    }

    std::string cell(std::uint16_t cell) const;
    std::string field(std::uint16_t field) const;

private:
    const PuzzleFields* puzzle_;
    std::uint16_t columns_;
};

// "7", "7 or 9", "1, 2 or 3"; with "and" as the last joint: "1, 2 and 3".
std::string digitList(DigitMask digits, const char* joint = "or");
// "7 + 9".
std::string digitSum(DigitMask digits);

} // namespace kelvar
