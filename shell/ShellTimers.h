// The shell's timers, each with an id of its own.
#pragma once

#include "platform/Timers.h"

namespace kelvar {

enum : TimerId {
    ClockTimer = 1, // the clock's part of the status bar
};

} // namespace kelvar
