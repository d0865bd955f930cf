// The game file reader: bytes in, the game or the refusal that names its line out.
#pragma once

#include "game/SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kelvar {

// Larger files are refused before any of them is read as a game.
constexpr std::size_t GameFileLimit = 1024 * 1024;

struct GameRefusal {
    std::size_t line = 0; // from 1; 0 when the refusal concerns the file as a whole
    std::string message;

    // "Line 7: a locked cell has no value", or the message alone.
    std::string text() const;
};

struct GameReading {
    std::optional<SavedGame> game; // set when the file was accepted
    GameRefusal refusal;           // set when it was not
};

GameReading readGame(std::span<const std::uint8_t> bytes);

// How many of a file's first bytes startsAsGame needs.
constexpr std::size_t GameStartLength = 64;

// Whether a file's first bytes begin as a game file of any version does: Kelvar the first word of
// the first line, after a byte order mark that the reader then refuses by name. A template begins
// with a number; the name of the file tells neither.
bool startsAsGame(std::span<const std::uint8_t> start);

} // namespace kelvar
