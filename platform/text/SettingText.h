// A setting stored as text (a key file's value, a page's storage item) read as the registry's
// DWORD would be: decimal digits (no sign, nothing else) that fit 32 bits unsigned, with blanks
// (spaces and tabs) around them. Anything else cannot be read, and the setting takes its default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

std::optional<std::uint32_t> settingFromText(std::string_view text);
// The text that reads back as value.
std::string settingText(std::uint32_t value);

} // namespace kelvar
