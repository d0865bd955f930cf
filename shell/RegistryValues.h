// Reading and writing single values of the settings key: a value is read into a zeroed 4-byte
// buffer whatever its type, so a short value reads the same every time.
#pragma once

#include "platform/SettingsStore.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvar {

// The value's data as a little-endian number, the bytes past a shorter value 0; none when there is
// no such value or its data is longer than 4 bytes.
std::optional<std::uint32_t> readRegistryNumber(SettingsKey& key, std::string_view name);

// Nonzero data is true; a value that cannot be read gives defaultValue.
bool readRegistryBool(SettingsKey& key, std::string_view name, bool defaultValue);
// Stores 1 or 0.
void writeRegistryBool(SettingsKey& key, std::string_view name, bool value);

} // namespace kelvar
