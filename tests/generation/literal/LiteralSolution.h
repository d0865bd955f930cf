// The hard-cell search of the filler written out plainly: every propagation pass walks the
// whole list and recomputes every allowed mask. The fast search in generation/ must match it.
#pragma once

#include "generation/SolutionGrid.h"

namespace kelvar::literal {

void fillHardCells(SolutionGrid& grid, std::span<SolutionCell*> list, RandomSource& random);
// buildSolution with the literal search in place of the fast one; set-up and greedy pass shared.
SolutionGrid buildSolution(const LayoutGrid& layout, RandomSource& random);

} // namespace kelvar::literal
