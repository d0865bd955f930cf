// kelvar-puzzle --book: the puzzles of a batch as a PDF to print, drawn as vectors so that it
// prints sharp at any size, the sums in an embedded font, the solutions smaller at the back.
#pragma once

#include "PuzzleBatch.h"

#include <cstdint>
#include <memory>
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

struct BookDrawing;

// A book drawn while its puzzles are still being made: each sheet of puzzles as soon as its last
// puzzle is added, the solutions at the back when it is written.
class BookWriter {
public:
    explicit BookWriter(const BookSettings& settings);
    BookWriter(const BookWriter&) = delete;
    BookWriter& operator=(const BookWriter&) = delete;
    ~BookWriter();

    // The book's next puzzle.
    void add(const BatchPuzzle& puzzle);
    // Writes the PDF with the safe write. The empty string on success, otherwise "PATH: cannot
    // write the book: REASON" (or why the font could not be loaded).
    std::string write(const std::string& path);

private:
    BookSettings settings_;
    std::unique_ptr<BookDrawing> drawing_; // from the first puzzle on
};

// The puzzles drawn by a BookWriter and written.
std::string writeBook(const std::string& path, const std::vector<BatchPuzzle>& puzzles,
                      const BookSettings& settings);

// Native builds only: the caption above puzzle number: "Puzzle N  R x C  Level  CODE".
std::string bookCaption(std::size_t number, const BatchPuzzle& puzzle);

} // namespace kelvar
