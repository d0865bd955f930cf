// The layout search written out plainly, step by step: every pass rescans from cell 0,
// every feasibility test walks the whole row and column, every No Lakes test recurses over the
// grid. It is slow on purpose; the fast search in generation/ must take exactly its decisions.
#pragma once

#include "generation/LayoutGrid.h"

namespace kelvar::literal {

std::uint8_t cellOptions(const LayoutGrid& grid, int row, int column);
std::uint8_t cellOptionsAt(const LayoutGrid& grid, std::uint16_t index);
void countReachableDigits(LayoutGrid& grid, int row, int column, std::uint16_t& counter);
bool generateLayout(LayoutGrid& grid, std::uint16_t percentage, std::uint16_t minFieldSize,
                    std::uint16_t maxFieldSize, std::uint8_t noLakes, const ProgressCallback& progress,
                    RandomSource& random);

} // namespace kelvar::literal
