// The command line of kelvar-puzzle: every option checked before any work starts.
#pragma once

#include "generation/PuzzleLevel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvar {

struct PuzzleOptions {
    std::uint16_t rows = 10;
    std::uint16_t columns = 10;
    std::uint16_t ratio = 50;
    std::uint16_t minField = 2;
    std::uint16_t maxField = 9;
    std::uint8_t noLakes = 1;
    bool symmetric = false; // the pattern the same under a half turn
    std::optional<std::uint32_t> seed;
    std::uint32_t fills = 1;
    std::optional<std::uint32_t> stopAfter;
    std::optional<std::uint32_t> timeoutSeconds;
    std::optional<std::string> templateFile;
    std::optional<std::string> saveTemplateFile;
    std::optional<std::string> saveGameFile;
    std::optional<std::string> gameFile; // read instead of generating
    std::optional<std::string> imageFile;
    bool retry = false; // restarts by effort with --seed too
    bool answers = false;
    PuzzleLevel difficulty = PuzzleLevel::Any;
    bool count = false;   // print the number of solutions, 1 or 2+
    bool explain = false; // print the solve by hints, step by step
    bool help = false;
    bool version = false;
    // Codes, the daily puzzle, and many puzzles at once (--puzzles) for a book or JSON lines.
    bool showCode = false;            // print the puzzle's code after it
    std::optional<std::string> code;  // the puzzle of a code instead of the generation options
    std::optional<std::string> daily; // the date's puzzle; empty for today
    std::optional<std::uint32_t> puzzles;
    std::optional<std::string> bookFile;
    bool jsonl = false;
    std::uint16_t perPage = 4;
    bool letterPaper = false;          // A4 otherwise
    std::optional<std::uint32_t> jobs; // threads; the cores by default
};

struct ParsedOptions {
    PuzzleOptions options;
    std::string error; // empty when the line was accepted
};

ParsedOptions parsePuzzleOptions(const std::vector<std::string>& arguments);

extern const char* const puzzleUsage;

} // namespace kelvar
