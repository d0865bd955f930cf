// The digits are checked before the conversion, which would take a sign or stop at a non-digit.
#include "platform/text/SettingText.h"

#include <charconv>

namespace kelvar {

std::optional<std::uint32_t> settingFromText(std::string_view text)
{
    constexpr std::string_view Blanks = " \t";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string settingText(std::uint32_t value)
{
    return std::to_string(value);
}

} // namespace kelvar
