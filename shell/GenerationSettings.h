// The settings a puzzle is generated from: five numeric slots, each with its registry value name
// and trackbar, the No Lakes switch, and the difficulty, a slot whose label names its level.
#pragma once

#include "resources/ResourceIds.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvar {

struct SettingSlot {
    std::string_view valueName; // the registry value
    std::int32_t controlId;     // the trackbar; its value label is controlId + 1
    std::uint16_t minimum;
    std::uint16_t maximum;
    std::uint16_t value;
};

// Indexes into GenerationSettings::slots.
enum SettingIndex : std::uint8_t {
    RatioSetting,
    MinFieldSizeSetting,
    MaxFieldSizeSetting,
    RowCountSetting,
    ColumnCountSetting,
    SettingCount
};

struct GenerationSettings {
    std::array<SettingSlot, SettingCount> slots{{
        {"Ratio", IDC_RATIO, 1, 99, 50},
        {"Min Field Size", IDC_MIN_FIELD_SIZE, 2, 9, 2},
        {"Max Field Size", IDC_MAX_FIELD_SIZE, 2, 9, 9},
        {"Row Count", IDC_ROW_COUNT, 2, 25, 10},
        {"Column Count", IDC_COLUMN_COUNT, 2, 25, 10},
    }};
    bool noLakes = true;
    // A PuzzleLevel, 0 Any to 4 Hard.
    SettingSlot difficulty{"Difficulty", IDC_DIFFICULTY, 0, 4, 0};
};

} // namespace kelvar
