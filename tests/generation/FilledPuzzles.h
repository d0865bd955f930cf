// Filled puzzles drawn as text for the tests: a digit 1..9 for a digit cell, '.' for a block.
#pragma once

#include "generation/PuzzleFields.h"
#include "generation/SolutionStages.h"

#include <string>
#include <vector>

namespace kelvar {

// Turns a drawing into a solved puzzle in the three forms the tests need, and checks digits
// against a puzzle's fields. filledPuzzle goes from drawing to layout to solution grid, then takes
// the fields and the digit list from that grid. The digit list is indexed by the cell numbers the
// fields hold, so digits and puzzle belong together.
struct FilledPuzzle {
    SolutionGrid grid;
    PuzzleFields puzzle;
    std::vector<std::uint8_t> digits;
};

// Needs at least one row, and no row shorter than the first, whose length sets the number of
// columns.
inline FilledPuzzle filledPuzzle(const std::vector<std::string>& rows)
{
    LayoutGrid layout(static_cast<std::uint16_t>(rows.size()), static_cast<std::uint16_t>(rows[0].size()));
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.columns; ++c)
            layout.cellAt(r, c) = {0,
                                   static_cast<std::uint8_t>(rows[r][c] == '.' ? LayoutBlock : LayoutDigit)};
    // The solution grid has a clue row and a clue column in front, so the character at row 0,
    // column 0 goes to cellAt(1, 1) below.
    SolutionGrid grid = std::move(prepareSolution(layout).grid);
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.columns; ++c)
            if (rows[r][c] != '.')
                grid.cellAt(r + 1, c + 1).digit = static_cast<std::uint8_t>(rows[r][c] - '0');
    computeSums(grid);
    PuzzleFields puzzle = fieldsOf(grid);
    std::vector<std::uint8_t> digits = digitsOf(grid, puzzle);
    return {std::move(grid), std::move(puzzle), std::move(digits)};
}

// Whether digits fill every field with distinct digits to its sum.
inline bool solves(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& digits)
{
    for (const PuzzleField& field : puzzle.fields) {
        int sum = 0;
        unsigned seen = 0;
        for (int i = 0; i < field.length; ++i) {
            // One bit per digit: in a field 4 7 4 the second 4 finds bit 16 already set, and the
            // field fails whatever its sum.
            const unsigned bit = 1u << digits[field.cells[i]];
            if (seen & bit)
                return false;
            seen |= bit;
            sum += digits[field.cells[i]];
        }
        if (sum != field.sum)
            return false;
    }
    return true;
}

} // namespace kelvar
