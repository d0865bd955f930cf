// Repeating timers of the program's, for a clock on screen and for writes held back: a tick runs
// from the front end's event loop, never inside another call of the shell's.
#pragma once

#include <cstdint>
#include <functional>

namespace kelvar {

using TimerId = std::uint8_t;

class Timers {
public:
    virtual ~Timers() = default;

    // Timer id calls tick every interval milliseconds (at least 10) from now on; a timer of that
    // id that runs already is replaced.
    virtual void startTimer(TimerId id, std::uint32_t interval, std::function<void()> tick) = 0;
    // No tick of timer id comes after this; a timer that does not run is left alone.
    virtual void stopTimer(TimerId id) = 0;
};

} // namespace kelvar
