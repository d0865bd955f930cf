// A number written in a file, a code or an option: plain decimal digits (no sign, no blanks, at
// most ten of them, so that the value never wraps) within [low, high]; nothing for anything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvar {

std::optional<std::uint64_t> decimalNumber(std::string_view text, std::uint64_t low, std::uint64_t high);

} // namespace kelvar
