// The effort-limited restarts of the layout search; see LayoutRestarts.h.
#include "generation/LayoutRestarts.h"

#include <bit>

namespace kelvar {

std::uint64_t lubyTerm(std::uint32_t index)
{
    // With n = index + 1: n = 2^k - 1 ends a block of the sequence, whose last term is 2^(k-1);
    // any other n repeats the term at n - (2^(k-1) - 1) of the blocks before it.
    std::uint64_t n = std::uint64_t{index} + 1;
    for (;;) {
        const int k = static_cast<int>(std::bit_width(n));
        const std::uint64_t half = std::uint64_t{1} << (k - 1);
        if (n == 2 * half - 1)
            return half;
        n -= half - 1;
    }
}

} // namespace kelvar
