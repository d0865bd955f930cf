// Counts a puzzle's solutions up to two, by propagation within fields and branching on the cell
// of fewest candidates, with a budget of search nodes.
#pragma once

#include "PuzzleFields.h"

#include <cstdint>
#include <vector>

namespace kelvar {

struct SolutionCount {
    std::uint8_t count = 0; // 0, 1, or 2 for two or more
    bool decided = true;    // false when the node budget ran out before the count was known
    // With count 2: a solution that, in every independent part of the puzzle with more than one,
    // takes one other than the first found there.
    std::vector<std::uint8_t> second;
    std::uint32_t nodes = 0;
};

// known: a digit per cell tried first at every branch (a filling believed to solve the puzzle),
// so the first solution found is that filling when it does.
SolutionCount countSolutions(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& known,
                             std::uint32_t nodeBudget);

} // namespace kelvar
