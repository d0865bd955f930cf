// The words of the game file that its reader and writer share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvar {

constexpr std::string_view GameFileHeader = "Kelvar game 1";

// The difficulty levels 1 to 4 as the file names them; level 0 ("any") is never stored.
constexpr std::array<std::string_view, 4> DifficultyNames{"unique", "easy", "medium", "hard"};

constexpr std::string_view difficultyName(std::uint8_t level) { return DifficultyNames[level - 1]; }

constexpr std::optional<std::uint8_t> difficultyLevel(std::string_view name)
{
    for (std::size_t i = 0; i < DifficultyNames.size(); ++i)
        if (DifficultyNames[i] == name)
            return static_cast<std::uint8_t>(i + 1);
    return std::nullopt;
}

// A digit cell's text in the cells section: its value (or . for none), L when locked, S when the
// value came from Show Answer, then : and its marks in ascending order; # for any other cell.
constexpr char EmptyValueMark = '.';
constexpr char LockedMark = 'L';
constexpr char ShownMark = 'S';
constexpr char MarksMark = ':';
constexpr std::string_view NotADigitCell = "#";

} // namespace kelvar
