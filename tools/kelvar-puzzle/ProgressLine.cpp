// The progress line; see ProgressLine.h.
#include "ProgressLine.h"

#include <string>

namespace kelvar {

namespace {

// Back to the start of the line, and erase to its end.
constexpr std::string_view Wipe = "\r\033[K";

} // namespace

void ProgressLine::show(std::uint64_t elapsedMilliseconds, std::uint32_t seed, std::uint32_t restarts)
{
    showLine(elapsedMilliseconds,
             "searching, seed " + std::to_string(seed) + ", restarts " + std::to_string(restarts));
}

void ProgressLine::showCount(std::uint64_t elapsedMilliseconds, std::uint32_t made, std::uint32_t total)
{
    showLine(elapsedMilliseconds,
             "made " + std::to_string(made) + " of " + std::to_string(total) + " puzzles");
}

void ProgressLine::showLine(std::uint64_t elapsedMilliseconds, const std::string& what)
{
    // The first line appears at 1000 ms or later; if drawn at 1000, a call at 1400 is dropped and
    // one at 1500 is drawn. A dropped call leaves shownAt_ alone, so frequent calls cannot put off
    // the next line.
    if (!terminal_ || elapsedMilliseconds < QuietMilliseconds ||
        (shown_ && elapsedMilliseconds - shownAt_ < IntervalMilliseconds))
        return;
    // Whole tenths, cut and not rounded: 12345 ms gives 123, shown as 12.3 s.
    const std::uint64_t tenths = elapsedMilliseconds / 100;
    const std::string line = std::string(Wipe) + "kelvar-puzzle: " + what + ", " +
                             std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
    terminal_(line);
    shown_ = true;
    shownAt_ = elapsedMilliseconds;
}

void ProgressLine::clear()
{
    if (shown_)
        terminal_(Wipe);
    // Also lifts the interval, so the next call past the quiet time draws at once.
    shown_ = false;
}

} // namespace kelvar
