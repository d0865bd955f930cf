// Books in builds without cairo (the Windows cross build).
#include "PuzzleBook.h"

namespace kelvar {

std::optional<std::string> bookUnavailable()
{
    return "--book is not available in this build";
}

std::string writeBook(const std::string&, const std::vector<BatchPuzzle>&, const BookSettings&)
{
    return *bookUnavailable();
}

} // namespace kelvar
