// Milliseconds since an arbitrary start, wrapping at 2^32: seeds and time limits.
#pragma once

#include <cstdint>

namespace kelvar {

class TickCount {
public:
    virtual ~TickCount() = default;

    virtual std::uint32_t ticks() = 0;
};

} // namespace kelvar
