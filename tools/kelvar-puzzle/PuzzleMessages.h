// kelvar-puzzle's messages on stderr: one line each, with paths and option values echoed so that
// no control character reaches the terminal.
#pragma once

#include "platform/FileFailure.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

// Prints "kelvar-puzzle: MESSAGE" as one line on stderr.
void reportFailure(std::string_view message);

// Writes text to standard output and flushes it: the system's words for why that failed, or
// nothing.
std::optional<std::string> writeStandardOutput(std::string_view text);

} // namespace kelvar
