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

RestartedSearch searchWithRestarts(LayoutGrid& layout, const LayoutSettings& settings,
                                   RestartSchedule& schedule, RandomSource& random,
                                   const ProgressCallback& progress)
{
    for (;;) {
        random.seed(schedule.seed());
        const std::uint64_t budget = schedule.budget();
        std::uint64_t reports = 0;
        bool stopped = false;
        const ProgressCallback counted = [&](std::uint16_t digits, std::uint16_t blocks) {
            ++reports;
            if (progress && !progress(digits, blocks)) {
                stopped = true;
                return false;
            }
            return reports < budget;
        };
        if (layout.generateLayout(settings.percentage, settings.minFieldSize, settings.maxFieldSize,
                                  settings.noLakes, counted, random))
            return {true, reports};
        if (stopped)
            return {false, reports};
        schedule.restart();
    }
}

} // namespace kelvar
