// kelvar-puzzle's messages on stderr: one line each, with paths and option values echoed so that
// no control character reaches the terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

// text with every byte below 0x20 and 0x7F shown as \xHH; no other byte changes.
std::string escapeControlBytes(std::string_view text);

// "PATH: MESSAGE", the path escaped.
std::string fileMessage(std::string_view path, std::string_view message);

// Prints "kelvar-puzzle: MESSAGE" as one line on stderr.
void reportFailure(std::string_view message);

// Flushes standard output: the system's words for why it failed, or nothing.
std::optional<std::string> standardOutputFailure();

} // namespace kelvar
