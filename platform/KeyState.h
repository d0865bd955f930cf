// Whether a key is held down at the time of the message being handled.
#pragma once

#include <cstdint>

namespace kelvar {

// Virtual-key codes, with the values Win32 gives them; other front ends map their keys to these.
using VirtualKey = std::uint16_t;

class KeyState {
public:
    virtual ~KeyState() = default;

    virtual bool isKeyDown(VirtualKey key) const = 0;
};

} // namespace kelvar
