// kelvar-puzzle's messages on stderr: one line each, in the locale's language, with paths and
// option values echoed so that no control character reaches the terminal.
#pragma once

#include "platform/FileFailure.h"
#include "platform/text/Placeholders.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

// The translation of an English message or help text in the language of the locale (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG); English itself for "C" or a language without a catalog. The data
// lines on standard output are never translated.
std::string_view translate(std::string_view english);
// The translation with its {name} placeholders filled in.
std::string translate(std::string_view english, std::initializer_list<Placeholder> values);

// Prints "kelvar-puzzle: MESSAGE" as one line on stderr.
void reportFailure(std::string_view message);

// Writes text to standard output and flushes it: the system's words for why that failed, or
// nothing.
std::optional<std::string> writeStandardOutput(std::string_view text);

} // namespace kelvar
