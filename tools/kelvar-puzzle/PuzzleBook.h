// kelvar-puzzle --book: the puzzles of a batch as a PDF to print, drawn as vectors so that it
// prints sharp at any size, the sums in an embedded font, the solutions smaller at the back.
#pragma once

#include "PuzzleBatch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvar {

struct BookSettings {
    bool letterPaper = false;  // A4 otherwise
    std::uint16_t perPage = 4; // 1, 2, 4 or 6; the solutions twice as many
    // The document's creation date in seconds since 1970 (from SOURCE_DATE_EPOCH); the clock's
    // time without it.
    std::optional<std::int64_t> createdAt;
};

// Why this build cannot write books, or nothing.
std::optional<std::string> bookUnavailable();

// Draws the puzzles and writes the PDF with the safe write. The empty string on success,
// otherwise "PATH: cannot write the book: REASON" (or why the font could not be loaded).
std::string writeBook(const std::string& path, const std::vector<BatchPuzzle>& puzzles,
                      const BookSettings& settings);

// Native builds only: the caption above puzzle number: "Puzzle N  R x C  Level  CODE".
std::string bookCaption(std::size_t number, const BatchPuzzle& puzzle);

} // namespace kelvar
