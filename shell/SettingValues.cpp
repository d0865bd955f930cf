// Switches in the settings key.
#include "shell/SettingValues.h"

namespace kelvar {

// Maps switches to stored numbers: a stored 0 means off, and only a missing number falls back to
// defaultValue.
bool readSettingBool(SettingsKey& key, std::string_view name, bool defaultValue)
{
    const std::optional<std::uint32_t> value = key.get(name);
    return value ? *value != 0 : defaultValue;
}

void writeSettingBool(SettingsKey& key, std::string_view name, bool value)
{
    key.set(name, value ? 1 : 0);
}

} // namespace kelvar
