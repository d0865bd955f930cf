// The settings' item names.
#include "frontend/web/WebSettingsRules.h"

#include "platform/Resources.h"

namespace kelvar {

namespace {

constexpr std::string_view KeyPrefix = "Kelvar/";

} // namespace

std::optional<std::string_view> StorageFailureNote::after(StorageWrite write)
{
    // A stored write leaves told_ alone, so Stored, Full, Stored, Refused gives words for the Full
    // only: a later success does not make the note ready again.
    if (write == StorageWrite::Stored || told_)
        return std::nullopt;
    told_ = true;
    return write == StorageWrite::Full
               ? translatable("Settings could not be stored: the browser's storage is full")
               : translatable("Settings could not be stored: the browser refused them");
}

std::string storageItemName(std::string_view valueName)
{
    return std::string(KeyPrefix) + std::string(valueName);
}

bool isSettingsItem(std::string_view itemName)
{
    // The bare prefix is no item, and "Kelvar state/" names fail at their seventh character.
    return itemName.starts_with(KeyPrefix) && itemName.size() > KeyPrefix.size();
}

} // namespace kelvar
