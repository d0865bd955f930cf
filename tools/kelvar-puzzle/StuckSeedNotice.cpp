// The stuck seed's line; see StuckSeedNotice.h.
#include "StuckSeedNotice.h"

namespace kelvar {

// The first call at 2000 ms or later disarms the notice: 1999 gives nothing, 2000 the line, and
// every later call nothing.
std::optional<std::string> StuckSeedNotice::take(std::uint64_t elapsedMilliseconds, std::uint32_t seed)
{
    if (!armed_ || elapsedMilliseconds < DelayMilliseconds)
        return std::nullopt;
    armed_ = false;
    return "kelvar-puzzle: seed " + std::to_string(seed) +
           " is still searching; --retry restarts a stuck search from the next seed\n";
}

} // namespace kelvar
