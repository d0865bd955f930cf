/*
 * Builds the value digit by digit after limiting the length, so it cannot pass 9999999999; leading
 * zeros count, so "00000000042", with eleven digits, is refused.
 */
#include "platform/text/DecimalNumber.h"

namespace kelvar {

std::optional<std::uint64_t> decimalNumber(std::string_view text, std::uint64_t low, std::uint64_t high)
{
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(ch - '0');
    }
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace kelvar
