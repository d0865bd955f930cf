// The settings' item names and the reading rule of their texts.
#include "frontend/web/WebSettingsRules.h"

#include <limits>

namespace kelvar {

namespace {

constexpr std::string_view KeyPrefix = "Kelvar/";
constexpr std::string_view Blanks = " \t";

} // namespace

std::optional<std::string> StorageFailureNote::after(StorageWrite write)
{
    if (write == StorageWrite::Stored || told_)
        return std::nullopt;
    told_ = true;
    return std::string("Settings could not be stored: ") +
           (write == StorageWrite::Full ? "the browser's storage is full" : "the browser refused them");
}

std::string storageItemName(std::string_view valueName)
{
    return std::string(KeyPrefix) + std::string(valueName);
}

bool isSettingsItem(std::string_view itemName)
{
    return itemName.starts_with(KeyPrefix) && itemName.size() > KeyPrefix.size();
}

std::optional<std::uint32_t> settingFromText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::string settingText(std::uint32_t value)
{
    return std::to_string(value);
}

} // namespace kelvar
