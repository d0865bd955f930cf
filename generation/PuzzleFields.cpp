// Building the field view of a grid, and writing digits back.
#include "PuzzleFields.h"

#include "SolutionStages.h"

namespace kelvar {

// Flattens a filled grid of linked cells into arrays indexed by digit-cell number, and writes
// digits back from them. fieldsOf fixes the numbering in one row-major pass, then follows each
// clue's runs to list the fields. The digit vectors that the other functions read or return use
// this same numbering, so they fit only the PuzzleFields they were made with, and a grid of the
// same layout.
PuzzleFields fieldsOf(const SolutionGrid& grid)
{
    PuzzleFields puzzle;
    std::vector<int> number(grid.cellCount, -1);
    // Numbering must be finished before fields are built, because a down run reaches rows the
    // second pass has not come to yet.
    for (int i = 0; i < grid.cellCount; ++i)
        if (grid.cells[i].kind == SolutionDigit) {
            number[i] = static_cast<int>(puzzle.gridIndex.size());
            puzzle.gridIndex.push_back(static_cast<std::uint16_t>(i));
        }
    puzzle.cellFields.resize(puzzle.gridIndex.size());
    for (int r = 0; r < grid.rowCount; ++r)
        for (int c = 0; c < grid.columnCount; ++c) {
            const SolutionCell& clue = grid.cellAt(r, c);
            if (clue.kind != SolutionClue)
                continue;
            for (int axis = 0; axis < 2; ++axis) {
                const int length = axis == 0 ? clue.horzLength : clue.vertLength;
                if (length == 0)
                    continue;
                PuzzleField field;
                field.sum = axis == 0 ? clue.horzSum : clue.vertSum;
                field.length = static_cast<std::uint8_t>(length);
                for (int i = 0; i < length; ++i) {
                    // In a grid 5 columns wide, the clue at row 1, column 2 has its first across
                    // cell at 8 and its first down cell at 12.
                    const int index =
                        axis == 0 ? r * grid.columnCount + c + 1 + i : (r + 1 + i) * grid.columnCount + c;
                    const auto cell = static_cast<std::uint16_t>(number[index]);
                    field.cells[i] = cell;
                    // The field is pushed after this loop, so the present size is the index it
                    // will get.
                    puzzle.cellFields[cell][axis] = static_cast<std::uint16_t>(puzzle.fields.size());
                }
                puzzle.fields.push_back(field);
            }
        }
    return puzzle;
}

std::vector<std::uint8_t> digitsOf(const SolutionGrid& grid, const PuzzleFields& puzzle)
{
    std::vector<std::uint8_t> digits;
    digits.reserve(puzzle.cellCount());
    for (const std::uint16_t index : puzzle.gridIndex)
        digits.push_back(grid.cells[index].digit);
    return digits;
}

void sumFields(PuzzleFields& puzzle, const std::vector<std::uint8_t>& digits)
{
    for (PuzzleField& field : puzzle.fields) {
        int total = 0;
        for (int i = 0; i < field.length; ++i)
            total += digits[field.cells[i]];
        field.sum = static_cast<std::uint8_t>(total);
    }
}

void applyDigits(SolutionGrid& grid, const PuzzleFields& puzzle, const std::vector<std::uint8_t>& digits)
{
    // Every mask starts full again, so digits the grid held before leave no trace in them.
    for (SolutionCell& cell : grid.cells)
        if (cell.kind == SolutionClue)
            cell.horzFree = cell.vertFree = AllDigits;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        SolutionCell& cell = grid.cells[puzzle.gridIndex[i]];
        cell.digit = digits[i];
        cell.horzClue->horzFree &= static_cast<DigitMask>(~digitBit(digits[i]));
        cell.vertClue->vertFree &= static_cast<DigitMask>(~digitBit(digits[i]));
    }
    // Sums are read from the cells, so this comes after the last digit is written.
    computeSums(grid);
}

} // namespace kelvar
