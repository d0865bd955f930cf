// The system's state at the time of the message being handled: keys held down, and the tick count.
#pragma once

#include "frontend/win32/Win32Input.h"
#include "platform/KeyState.h"
#include "platform/TickCount.h"

#include <windows.h>

namespace kelvar {

class Win32KeyState : public KeyState {
public:
    // The high bit is set while the key is down.
    bool isKeyDown(Key key) const override
    {
        const int code = virtualKeyOf(key);
        return code != 0 && (GetKeyState(code) & 0x8000) != 0;
    }
};

class Win32TickCount : public TickCount {
public:
    std::uint32_t ticks() override { return GetTickCount(); }
};

} // namespace kelvar
