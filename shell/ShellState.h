// The state of the whole program: the application state that the play rules work on, and what
// only the shell needs beside it (the status line, the New-puzzle dialog's state).
#pragma once

#include "board/AppState.h"
#include "shell/GenerationSettings.h"
#include "shell/ShellPlatform.h"

#include <cstdint>
#include <string>

namespace kelvar {

using DialogFlags = std::uint8_t;
enum : DialogFlags {
    StopRequested = 0x01,       // the running generation is to stop
    AutoStart = 0x02,           // the New-puzzle dialog presses OK at its first paint
    RegenerateRequested = 0x04, // a stopped run starts again with a new seed
    Generating = 0x08,          // a generation run is under way
};

// Sets or clears bits of a flag byte.
template <class Flags> void setFlags(Flags& flags, Flags bits, bool on)
{
    flags = static_cast<Flags>(on ? flags | bits : flags & ~bits);
}

struct ShellState {
    explicit ShellState(const ShellPlatform& services)
        : platform(services),
          app(BoardPlatform{services.imageLists, &services.mainWindow, &services.cellMenu})
    {
    }

    ShellPlatform platform;
    AppState app;
    std::string statusText; // the menu help line; the status bar shows at most 255 characters
    DialogFlags dialogFlags = 0;
    GenerationSettings settings;
    std::uint16_t progressMark = 0; // the highest digit-plus-block count reported in this run
};

} // namespace kelvar
