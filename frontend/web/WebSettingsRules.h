// How the settings live in the page's localStorage: one item per value, named after the key and
// the registry's value name ("Kelvar/Ratio"), holding the number in decimal. The key exists while
// any item of it does. A value reads as the key file's do (platform/text/SettingText.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

std::string storageItemName(std::string_view valueName);
// Whether an item of these names belongs to the key.
bool isSettingsItem(std::string_view itemName);

// How a write of an item went: a full storage (the browser's quota) is told apart from any other
// refusal, such as storage turned off.
enum class StorageWrite { Stored, Full, Refused };

// The status line's words for the first write that fails, and none for the rest: the player hears
// of it once, and the game goes on without the settings stored. The words are English, for
// Resources::translate.
class StorageFailureNote {
public:
    std::optional<std::string_view> after(StorageWrite write);

private:
    bool told_ = false;
};

} // namespace kelvar
