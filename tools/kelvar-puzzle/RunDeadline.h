// The time that one run of kelvar-puzzle may take, measured on a clock that the caller gives, so
// that tests can run it on a fake one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace kelvar {

// Milliseconds from any fixed moment, steadily increasing.
using Clock = std::function<std::uint64_t()>;

class RunDeadline {
public:
    // The run starts at the clock's first reading, now; without a limit it never ends.
    RunDeadline(Clock clock, std::optional<std::uint32_t> limitSeconds);

    // Reads the clock: the milliseconds since the start.
    std::uint64_t elapsed() const;
    bool passed(std::uint64_t elapsedMilliseconds) const;

private:
    Clock clock_;
    std::uint64_t start_;
    std::optional<std::uint64_t> limit_;
};

} // namespace kelvar
