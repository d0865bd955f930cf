// The generation settings by their table; see GenerationSettings.h.
#include "shell/GenerationSettings.h"

#include "shell/SettingValues.h"

namespace kelvar {

std::uint16_t GenerationSettings::value(GenerationSetting setting) const
{
    switch (setting) {
    case GenerationSetting::Ratio:
        return ratio;
    case GenerationSetting::MinFieldSize:
        return minFieldSize;
    case GenerationSetting::MaxFieldSize:
        return maxFieldSize;
    case GenerationSetting::Rows:
        return rows;
    case GenerationSetting::Columns:
        return columns;
    case GenerationSetting::NoLakes:
        return noLakes ? 1 : 0;
    case GenerationSetting::Level:
        return static_cast<std::uint16_t>(level);
    case GenerationSetting::Symmetric:
        return symmetric ? 1 : 0;
    }
    // Reached only by a value outside the enumeration, since each setting returns above.
    return 0;
}

// Checks no range and narrows nothing: the caller must pass a value the setting allows. For the
// two switches, any nonzero value is on.
void GenerationSettings::setValue(GenerationSetting setting, std::uint16_t value)
{
    switch (setting) {
    case GenerationSetting::Ratio:
        ratio = value;
        break;
    case GenerationSetting::MinFieldSize:
        minFieldSize = value;
        break;
    case GenerationSetting::MaxFieldSize:
        maxFieldSize = value;
        break;
    case GenerationSetting::Rows:
        rows = value;
        break;
    case GenerationSetting::Columns:
        columns = value;
        break;
    case GenerationSetting::NoLakes:
        noLakes = value != 0;
        break;
    case GenerationSetting::Level:
        level = static_cast<PuzzleLevel>(value);
        break;
    case GenerationSetting::Symmetric:
        symmetric = value != 0;
        break;
    }
}

void readGenerationSettings(GenerationSettings& settings, SettingsKey* key)
{
    for (const SettingRow& row : GenerationSettingRows) {
        // The row's default is not applied here: without a key or a stored value the switch keeps
        // what it had.
        if (row.setting == GenerationSetting::NoLakes) {
            if (key)
                settings.noLakes = readSettingBool(*key, row.valueName, settings.noLakes);
            continue;
        }
        if (row.setting == GenerationSetting::Symmetric) {
            // Unlike No Lakes, this goes off when there is no key or no stored value, whatever it
            // was before.
            settings.symmetric = key && readSettingBool(*key, row.valueName, false);
            continue;
        }
        // The default goes in first and stays unless a valid value replaces it: a stored Row Count
        // of 30 gives 10. The range is checked on all 32 bits before the cast, so 65546 is refused
        // and does not wrap round to 10.
        settings.setValue(row.setting, row.defaultValue);
        const std::optional<std::uint32_t> stored = key ? key->get(row.valueName) : std::nullopt;
        if (stored && row.minimum <= *stored && *stored <= row.maximum)
            settings.setValue(row.setting, static_cast<std::uint16_t>(*stored));
    }
    // Both sizes can be in range and still cross: a stored minimum of 6 and maximum of 4 become 6
    // and 6.
    if (settings.minFieldSize > settings.maxFieldSize)
        settings.maxFieldSize = settings.minFieldSize;
}

void writeGenerationSettings(const GenerationSettings& settings, SettingsKey& key)
{
    for (const SettingRow& row : GenerationSettingRows) {
        const std::uint16_t value = settings.value(row.setting);
        // Once the key holds the value, off is written as 0, so an earlier 1 does not survive.
        if (row.setting == GenerationSetting::Symmetric && value == row.defaultValue &&
            !key.get(row.valueName))
            continue;
        key.set(row.valueName, value);
    }
}

} // namespace kelvar
