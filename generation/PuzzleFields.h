// A solved puzzle seen as its fields: the digit cells numbered row-major, each field with its
// cells and clue, and each cell with its two fields. The solver, the counter and the repair
// work on this, apart from the grid's pointers.
#pragma once

#include "SolutionGrid.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kelvar {

struct PuzzleField {
    std::uint8_t sum = 0;
    std::uint8_t length = 0;
    std::array<std::uint16_t, 9> cells{}; // digit-cell numbers, in reading order
};

struct PuzzleFields {
    std::vector<PuzzleField> fields;                      // by clue cell row-major, across before down
    std::vector<std::array<std::uint16_t, 2>> cellFields; // per digit cell: across, down
    std::vector<std::uint16_t> gridIndex;                 // per digit cell: its index in the solution grid

    std::size_t cellCount() const { return gridIndex.size(); }
};

// The fields of a completely filled grid, with its sums.
PuzzleFields fieldsOf(const SolutionGrid& grid);

// The grid's digits per digit cell.
std::vector<std::uint8_t> digitsOf(const SolutionGrid& grid, const PuzzleFields& puzzle);

// Every field's sum recomputed from digits.
void sumFields(PuzzleFields& puzzle, const std::vector<std::uint8_t>& digits);

// Writes digits into the grid's cells, its free masks and its sums.
void applyDigits(SolutionGrid& grid, const PuzzleFields& puzzle, const std::vector<std::uint8_t>& digits);

} // namespace kelvar
