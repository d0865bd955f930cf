// The help text's pieces for the rich edit control.
#include "frontend/win32/RtfStream.h"

#include <algorithm>
#include <cstring>

namespace kelvar {

std::int32_t rtfStreamCallback(RtfStreamState& state, char* buffer, std::int32_t capacity,
                               std::int32_t& delivered)
{
    // A negative capacity counts as no room; cast directly, it would become a huge count and
    // overrun buffer.
    const std::uint32_t room = capacity > 0 ? static_cast<std::uint32_t>(capacity) : 0;
    const std::uint32_t count = std::min(state.bytesLeft, room);
    if (count > 0)
        std::memcpy(buffer, state.readPosition, count);
    // With 10000 bytes and a capacity of 4096, successive calls deliver 4096, 4096, 1808 and then
    // 0.
    state.bytesLeft -= count;
    state.readPosition += count;
    delivered = static_cast<std::int32_t>(count);
    return 0;
}

} // namespace kelvar
