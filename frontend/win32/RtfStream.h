// The help text streamed into the rich edit control: where one streaming has got to, and the
// callback that EM_STREAMIN calls for each piece.
#pragma once

#include <cstdint>

namespace kelvar {

struct RtfStreamState {
    std::uint32_t bytesLeft;
    const char* readPosition;
};

// Copies the next at most capacity bytes into buffer and moves on past them; delivered says how
// many, 0 at the end. Always 0, for no error.
std::int32_t rtfStreamCallback(RtfStreamState& state, char* buffer, std::int32_t capacity,
                               std::int32_t& delivered);

} // namespace kelvar
