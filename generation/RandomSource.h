// The one pseudo-random source of a run: the ISO C reference generator, so that a seed gives the
// same puzzle in every build and on every platform.
#pragma once

#include <cstdint>

namespace kelvar {

class RandomSource {
public:
    void seed(std::uint32_t value) { state = value; }
    // The seed whose sequence goes on from here: the state is the seed's own.
    std::uint32_t seedFromHere() const { return state; }

    // 0..32767, as the C library's rand() would answer on the reference implementation.
    std::uint16_t next()
    {
        state = state * 1103515245u + 12345u;
        return static_cast<std::uint16_t>((state >> 16) & 0x7FFF);
    }

private:
    std::uint32_t state = 1;
};

} // namespace kelvar
