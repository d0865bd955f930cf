// Whether a key is held down at the time of the message being handled.
#pragma once

#include "platform/Keys.h"

namespace kelvar {

class KeyState {
public:
    virtual ~KeyState() = default;

    virtual bool isKeyDown(Key key) const = 0;
};

} // namespace kelvar
