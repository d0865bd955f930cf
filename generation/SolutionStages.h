// The stages of buildSolution around the hard-cell search, apart so that another search can be
// put between them.
#pragma once

#include "SolutionGrid.h"

#include <vector>

namespace kelvar {

struct PreparedSolution {
    SolutionGrid grid;
    // The hard cells, most constrained first.
    std::vector<SolutionCell*> hardCells;
};

// The bordered grid with kinds, run lengths, clue references and full masks, and its hard cells.
// Throws std::invalid_argument, before any random draw, for a run longer than 9 cells.
PreparedSolution prepareSolution(const LayoutGrid& layout);

// Fills the remaining digit cells greedily and computes every sum.
void completeSolution(SolutionGrid& grid, RandomSource& random);

// Every clue's sums from the digits of its fields.
void computeSums(SolutionGrid& grid);

} // namespace kelvar
