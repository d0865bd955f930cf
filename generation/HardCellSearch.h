// The production search of fillHardCells: the same choices, forcings and undos as the plain
// search, but what a pass looks for, the empty cells with at most one allowed digit, is read from
// bit sets over the list positions. A digit placed updates them with a few word operations on the
// two runs it enters, instead of a visit to each of the cell's peers.
#pragma once

#include "SolutionGrid.h"

#include <span>

namespace kelvar {

// Fills the hard cells as fillHardCells does; expects grid.choiceStack made with room for the
// whole list, and every run's digits free.
void searchHardCells(SolutionGrid& grid, std::span<SolutionCell*> list, RandomSource& random);

} // namespace kelvar
