// The About box and the Mouse and Keyboard help, whose text is streamed into a rich text control.
#pragma once

#include <cstdint>

namespace kelvar {

struct ShellState;

// Where one streaming of the help text has got to.
struct RtfStreamState {
    std::uint32_t bytesLeft;
    const char* readPosition;
};

// Copies the next at most capacity bytes into buffer and moves on past them; delivered says how
// many, 0 at the end. Always 0, for no error.
std::int32_t rtfStreamCallback(RtfStreamState& state, char* buffer, std::int32_t capacity,
                               std::int32_t& delivered);

void showAbout(ShellState& shell);
// The rich text library is loaded only while the help is open; when it cannot be loaded, an
// error box says so instead.
void showHelp(ShellState& shell);

} // namespace kelvar
