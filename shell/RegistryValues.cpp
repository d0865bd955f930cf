// Single values of the settings key.
#include "shell/RegistryValues.h"

#include <array>

namespace kelvar {

// Turns stored bytes into a number and the number into a switch, keeping a failed query distinct
// from a stored 0.
std::optional<std::uint32_t> readRegistryNumber(SettingsKey& key, std::string_view name)
{
    std::array<std::uint8_t, 4> buffer{};
    if (!key.queryValue(name, buffer))
        return std::nullopt;
    // The top byte is widened first: from 0x80 up, shifting it as a signed int would reach the
    // sign bit.
    return buffer[0] | buffer[1] << 8 | buffer[2] << 16 | static_cast<std::uint32_t>(buffer[3]) << 24;
}

bool readRegistryBool(SettingsKey& key, std::string_view name, bool defaultValue)
{
    const std::optional<std::uint32_t> data = readRegistryNumber(key, name);
    return data ? *data != 0 : defaultValue;
}

void writeRegistryBool(SettingsKey& key, std::string_view name, bool value)
{
    key.setDword(name, value ? 1 : 0);
}

} // namespace kelvar
