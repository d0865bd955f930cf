// The difficulty levels a puzzle can be asked for, with their names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// Each level's name on the dialog's label (English, for the message catalogs, which find it written
// as LevelNames("Name", ...)) and its word in game files and on the command line.
struct LevelNames {
    constexpr LevelNames(std::string_view shownName, std::string_view fileWord)
        : name(shownName), word(fileWord)
    {
    }

    std::string_view name;
    std::string_view word;
};

constexpr std::array<LevelNames, LevelCount> LevelNameTable{
    LevelNames("Any", "any"),       LevelNames("Unique", "unique"), LevelNames("Easy", "easy"),
    LevelNames("Medium", "medium"), LevelNames("Hard", "hard"),
};

constexpr std::string_view levelName(PuzzleLevel level)
{
    return LevelNameTable[static_cast<int>(level)].name;
}

constexpr std::string_view levelWord(PuzzleLevel level)
{
    return LevelNameTable[static_cast<int>(level)].word;
}

constexpr std::optional<PuzzleLevel> levelOfWord(std::string_view word)
{
    for (int level = 0; level < LevelCount; ++level)
        if (LevelNameTable[level].word == word)
            return static_cast<PuzzleLevel>(level);
    return std::nullopt;
}

} // namespace kelvar
