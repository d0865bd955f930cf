// The words of the game file that its reader and writer share.
#pragma once

#include "generation/PuzzleLevel.h"

#include <optional>
#include <string_view>

namespace kelvar {

constexpr std::string_view GameFileHeader = "Kelvar game 1";

// A stored difficulty by its word; level Any is never stored.
constexpr std::optional<PuzzleLevel> storedDifficulty(std::string_view word)
{
    const std::optional<PuzzleLevel> level = levelOfWord(word);
    return level == PuzzleLevel::Any ? std::nullopt : level;
}

// A digit cell's text in the cells section: its value (or . for none), L when locked, S when the
// value came from Show Answer, then : and its marks in ascending order; # for any other cell.
constexpr char EmptyValueMark = '.';
constexpr char LockedMark = 'L';
constexpr char ShownMark = 'S';
constexpr char MarksMark = ':';
constexpr std::string_view NotADigitCell = "#";

} // namespace kelvar
