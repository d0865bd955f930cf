// The settings' item names.
#include "frontend/web/WebSettingsRules.h"

namespace kelvar {

namespace {

constexpr std::string_view KeyPrefix = "Kelvar/";

} // namespace

std::string storageItemName(std::string_view valueName)
{
    return std::string(KeyPrefix) + std::string(valueName);
}

bool isSettingsItem(std::string_view itemName)
{
    return itemName.starts_with(KeyPrefix) && itemName.size() > KeyPrefix.size();
}

} // namespace kelvar
