// The one line that tells a user waiting on an asked-for seed that its search may never end, and
// how to get a puzzle anyway.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kelvar {

class StuckSeedNotice {
public:
    // Searches that finish nearly all do so well within this.
    static constexpr std::uint64_t DelayMilliseconds = 2000;

    // Unarmed, it never speaks: a run that restarts by itself is not stuck on its seed.
    explicit StuckSeedNotice(bool armed) : armed_(armed) {}

    // The line, once, at the first reading from the delay on.
    std::optional<std::string> take(std::uint64_t elapsedMilliseconds, std::uint32_t seed);

private:
    bool armed_;
};

} // namespace kelvar
