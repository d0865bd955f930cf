// Books in builds without cairo (the Windows cross build).
#include "PuzzleBook.h"

namespace kelvar {

// Refuses every book: puzzles added to a writer are dropped, and both ways of writing return the
// refusal text.
std::optional<std::string> bookUnavailable()
{
    return "--book is not available in this build";
}

// Complete, if empty, because the unique_ptr in BookWriter needs the full type to delete it.
struct BookDrawing {};

BookWriter::BookWriter(const BookSettings& settings) : settings_(settings) {}

BookWriter::~BookWriter() = default;

void BookWriter::add(const BatchPuzzle&) {}

std::string BookWriter::write(const std::string&)
{
    return *bookUnavailable();
}

std::string writeBook(const std::string&, const std::vector<BatchPuzzle>&, const BookSettings&)
{
    return *bookUnavailable();
}

} // namespace kelvar
