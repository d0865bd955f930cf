// The digit sets that fill a field: for a count of cells and a total, every set of that many
// distinct digits 1..9 adding up to it.
#pragma once

#include "SolutionGrid.h"

#include <cstdint>
#include <span>

namespace kelvar {

// The digits of a mask added up (0 for an empty mask).
int digitTotal(DigitMask mask);
int digitCount(DigitMask mask);

// The sets of count digits adding up to total, in ascending mask order; empty when none.
std::span<const DigitMask> combinationsOf(int count, int total);

} // namespace kelvar
