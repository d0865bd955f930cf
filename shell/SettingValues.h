// The two switches' values in the settings key: nonzero is on.
#pragma once

#include "platform/SettingsStore.h"

#include <string_view>

namespace kelvar {

// Nonzero is true; a value that cannot be read gives defaultValue.
bool readSettingBool(SettingsKey& key, std::string_view name, bool defaultValue);
// Stores 1 or 0.
void writeSettingBool(SettingsKey& key, std::string_view name, bool value);

} // namespace kelvar
