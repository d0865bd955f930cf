// The difficulty levels a puzzle can be asked for, with their names.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvar {

enum class PuzzleLevel : std::uint8_t {
    Any = 0,    // the plain filling, untouched
    Unique = 1, // exactly one solution
    Easy = 2,   // solved by singles and combinations
    Medium = 3, // needs naked subsets or complete fillings of a field
    Hard = 4,   // needs trial, or more
};

constexpr int LevelCount = 5;

// "Any", "Unique", "Easy", "Medium", "Hard".
constexpr std::array<std::string_view, LevelCount> LevelNames{"Any", "Unique", "Easy", "Medium", "Hard"};

constexpr std::string_view levelName(PuzzleLevel level)
{
    return LevelNames[static_cast<int>(level)];
}

} // namespace kelvar
