// The hints' words; see HintWords.h.
#include "HintWords.h"

#include "generation/FieldCombinations.h"

namespace kelvar {

// Puts the parts of a hint into words, building each text afresh from a technique, a cell or field
// index, or a digit mask. Cell and field names are looked up in the puzzle through a stored
// pointer, so it must outlive the HintNames.
std::string techniqueName(Technique technique)
{
    switch (technique) {
    case Singles:
        return "Singles";
    case Combinations:
        return "Combinations";
    case FittingCombinations:
        return "Fitting combinations";
    case NakedSubsets:
        return "Naked subsets";
    case Completions:
        return "Completions";
    default:
        return "Trial";
    }
}

std::string HintNames::cell(std::uint16_t cell) const
{
    // Rows and columns count from 0: with 10 columns, index 24 becomes r2c4.
    const std::uint16_t index = puzzle_->gridIndex[cell];
    // Appended piece by piece: GCC 12's -Wrestrict misreads "r" + std::string at -O3.
    std::string name = "r";
    name += std::to_string(index / columns_);
    name += 'c';
    name += std::to_string(index % columns_);
    return name;
}

std::string HintNames::field(std::uint16_t field) const
{
    const PuzzleField& f = puzzle_->fields[field];
    // Slot 0 of a cell's fields is the across one, so the field's first cell settles the
    // direction; the field needs at least one cell.
    const bool across = puzzle_->cellFields[f.cells[0]][0] == field;
    return std::string(across ? "Across " : "Down ") + std::to_string(f.sum) + " in " +
           std::to_string(f.length);
}

std::string digitList(DigitMask digits, const char* joint)
{
    std::string text;
    int left = digitCount(digits);
    for (unsigned d = 1; d <= 9; ++d) {
        if (!(digits & digitBit(d)))
            continue;
        text += std::to_string(d);
        --left;
        // left now counts the digits still to come: for 1, 2, 3 it is 2 (comma), 1 (joint), then 0
        // (nothing).
        if (left > 1)
            text += ", ";
        else if (left == 1)
            text += std::string(" ") + joint + " ";
    }
    return text;
}

std::string digitSum(DigitMask digits)
{
    std::string text;
    for (unsigned d = 1; d <= 9; ++d)
        if (digits & digitBit(d))
            text += (text.empty() ? "" : " + ") + std::to_string(d);
    return text;
}

} // namespace kelvar
