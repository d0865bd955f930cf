// The virtual keys that the player's input reads, with the values Win32 gives them.
#pragma once

#include "platform/KeyState.h"

namespace kelvar {

enum : VirtualKey {
    KeyReturn = 0x0D,
    KeyShift = 0x10,
    KeyControl = 0x11,
    KeySpace = 0x20,
    KeyPageUp = 0x21,
    KeyPageDown = 0x22,
    KeyLeft = 0x25,
    KeyUp = 0x26,
    KeyRight = 0x27,
    KeyDown = 0x28,
    Key0 = 0x30, // Key0 + d for the digit d
    KeyApps = 0x5D,
    KeyNumPad0 = 0x60, // KeyNumPad0 + d for the digit d
    KeyMultiply = 0x6A,
    KeyAdd = 0x6B,
    KeySubtract = 0x6D,
    KeyF5 = 0x74,
    KeyF6 = 0x75,
};

} // namespace kelvar
