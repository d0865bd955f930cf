// The settings a puzzle is generated from, with the one table of their registry values, ranges and
// defaults, and their reading from and writing to the settings key.
#pragma once

#include "generation/LayoutRestarts.h"
#include "generation/PuzzleLevel.h"
#include "platform/SettingsStore.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvar {

// In the order the key is read and written.
enum class GenerationSetting : std::uint8_t {
    Ratio,
    MinFieldSize,
    MaxFieldSize,
    Rows,
    Columns,
    NoLakes,
    Level,
    Symmetric
};

struct SettingRow {
    GenerationSetting setting;
    std::string_view valueName; // the registry value
    std::uint16_t minimum;
    std::uint16_t maximum;
    std::uint16_t defaultValue;
};

constexpr std::array<SettingRow, 8> GenerationSettingRows{{
    {GenerationSetting::Ratio, "Ratio", 1, 99, 50},
    {GenerationSetting::MinFieldSize, "Min Field Size", 2, 9, 2},
    {GenerationSetting::MaxFieldSize, "Max Field Size", 2, 9, 9},
    {GenerationSetting::Rows, "Row Count", 2, 25, 10},
    {GenerationSetting::Columns, "Column Count", 2, 25, 10},
    {GenerationSetting::NoLakes, "No Lakes", 0, 1, 1},
    {GenerationSetting::Level, "Difficulty", 0, LevelCount - 1, 0},
    {GenerationSetting::Symmetric, "Symmetric", 0, 1, 0},
}};

constexpr const SettingRow& rowOf(GenerationSetting setting)
{
    return GenerationSettingRows[static_cast<std::size_t>(setting)];
}

constexpr std::uint16_t defaultOf(GenerationSetting setting)
{
    return rowOf(setting).defaultValue;
}

struct GenerationSettings {
    std::uint16_t ratio = defaultOf(GenerationSetting::Ratio);
    std::uint16_t minFieldSize = defaultOf(GenerationSetting::MinFieldSize);
    std::uint16_t maxFieldSize = defaultOf(GenerationSetting::MaxFieldSize);
    std::uint16_t rows = defaultOf(GenerationSetting::Rows);
    std::uint16_t columns = defaultOf(GenerationSetting::Columns);
    bool noLakes = defaultOf(GenerationSetting::NoLakes) != 0;
    PuzzleLevel level = static_cast<PuzzleLevel>(defaultOf(GenerationSetting::Level));
    bool symmetric = defaultOf(GenerationSetting::Symmetric) != 0;

    // Each setting as the key stores it: No Lakes and Symmetric 1 or 0, the level 0 Any to 4 Hard.
    std::uint16_t value(GenerationSetting setting) const;
    // value within the setting's range.
    void setValue(GenerationSetting setting, std::uint16_t value);

    LayoutSettings layout() const { return {ratio, minFieldSize, maxFieldSize, noLakes, symmetric}; }
};

// Each number becomes its default, or the stored value when key (which may be null) holds one
// within its range; No Lakes stays as it is unless key holds it (nonzero is on). A maximum field
// size below the minimum then becomes the minimum. Symmetric is on when key holds it nonzero.
void readGenerationSettings(GenerationSettings& settings, SettingsKey* key);
// Symmetric only once it is on or the key holds it: a key that never had it on stays as it was.
void writeGenerationSettings(const GenerationSettings& settings, SettingsKey& key);

} // namespace kelvar
