// The run's deadline; see RunDeadline.h.
#include "RunDeadline.h"

namespace kelvar {

// Reads the start through clock_, since the parameter is moved from by then, and keeps the limit
// in milliseconds to match the clock.
RunDeadline::RunDeadline(Clock clock, std::optional<std::uint32_t> limitSeconds)
    : clock_(std::move(clock)), start_(clock_())
{
    // Widened before multiplying, as 4294968 s would already overflow 32 bits.
    if (limitSeconds)
        limit_ = std::uint64_t{*limitSeconds} * 1000;
}

std::uint64_t RunDeadline::elapsed() const
{
    return clock_() - start_;
}

bool RunDeadline::passed(std::uint64_t elapsedMilliseconds) const
{
    return limit_ && elapsedMilliseconds >= *limit_;
}

} // namespace kelvar
