// Puzzle codes: a short text that gives the same puzzle on every program. The seeded form names
// the generation's settings and seed; the long form carries a puzzle that no seed gives (a
// template's, a later fill's) cell by cell. docs/PuzzleCode.md describes both.
#pragma once

#include "game/SavedGame.h"
#include "generation/PuzzleLevel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

// Goes up whenever a seed's puzzle changes, so that an old code never names another puzzle.
constexpr unsigned PuzzleCodeVersion = 1;

constexpr std::string_view OtherVersionCode = "this code is from another version of Kelvar";

// K1-15x15-E-50-2-9-1-0-123456789: version, size, level letter, ratio, field sizes, no lakes,
// symmetric, seed.
struct SeedCode {
    std::uint16_t rows = 10;
    std::uint16_t columns = 10;
    PuzzleLevel level = PuzzleLevel::Any;
    std::uint16_t ratio = 50;
    std::uint16_t minField = 2;
    std::uint16_t maxField = 9;
    bool noLakes = true;
    bool symmetric = false;
    std::uint32_t seed = 0;

    bool operator==(const SeedCode&) const = default;
};

std::string seedCodeText(const SeedCode& code);

// The puzzle of the game with no entries (its level, when it has one), as the long form.
std::string longCodeText(const SavedGame& game);

// A code read: the seeded form's settings, or the long form's puzzle as a new game (its level
// kept, no seed), or the reason it was refused.
struct CodeReading {
    std::optional<SeedCode> seeded;
    std::optional<SavedGame> game;
    std::string error; // empty when accepted
};

// Accepts what seedCodeText and longCodeText write, and refuses a code of symmetric layouts, which
// this version's generation cannot make.
CodeReading readPuzzleCode(std::string_view text);

// The letter of a level in codes: A, U, E, M or H.
char levelLetter(PuzzleLevel level);

} // namespace kelvar
