// The digit sets that fill a field: for a count of cells and a total, every set of that many
// distinct digits 1..9 adding up to it.
#pragma once

#include "SolutionGrid.h"

#include <cstdint>
#include <span>

namespace kelvar {

namespace detail {

struct DigitSums {
    std::uint8_t totals[AllDigits + 1];
    std::uint8_t counts[AllDigits + 1];
};

constexpr DigitSums makeDigitSums()
{
    DigitSums sums{};
    for (unsigned m = 0; m <= AllDigits; ++m)
        for (unsigned d = 1; d <= 9; ++d)
            if (m & digitBit(d)) {
                sums.totals[m] = static_cast<std::uint8_t>(sums.totals[m] + d);
                ++sums.counts[m];
            }
    return sums;
}

inline constexpr DigitSums digitSums = makeDigitSums();

} // namespace detail

// The digits of a mask added up (0 for an empty mask), and counted; bits above the ninth ignored.
constexpr int digitTotal(DigitMask mask)
{
    return detail::digitSums.totals[mask & AllDigits];
}
constexpr int digitCount(DigitMask mask)
{
    return detail::digitSums.counts[mask & AllDigits];
}

// The sets of count digits adding up to total, in ascending mask order; empty when none.
std::span<const DigitMask> combinationsOf(int count, int total);

} // namespace kelvar
