// The time played on the board, in milliseconds: what an opened game brought with it and the
// ticks since, unless it stands paused. It stops at the largest time a game file holds instead of
// wrapping round to a small one.
#pragma once

#include <cstdint>

namespace kelvar {

struct PlayClock {
    static constexpr std::uint32_t Longest = 0xFFFFFFFF;

    std::uint32_t startTick = 0; // the tick count when the time began to run on this board
    std::uint32_t carried = 0;   // played before that
    bool paused = false;         // the time stands at carried

    std::uint32_t playedAt(std::uint32_t tick) const
    {
        if (paused)
            return carried;
        const std::uint64_t played = std::uint64_t{carried} + static_cast<std::uint32_t>(tick - startTick);
        return played > Longest ? Longest : static_cast<std::uint32_t>(played);
    }
    void pause(std::uint32_t tick)
    {
        carried = playedAt(tick);
        paused = true;
    }
    void resume(std::uint32_t tick)
    {
        if (paused)
            *this = PlayClock{tick, carried};
    }
};

} // namespace kelvar
