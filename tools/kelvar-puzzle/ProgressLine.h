// The one line on a terminal that shows a long search going on: where it stands, rewritten in
// place, and wiped before anything else is printed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kelvar {

class ProgressLine {
public:
    // Takes the bytes for the terminal; without one the line is never shown.
    using Terminal = std::function<void(std::string_view bytes)>;

    // A search shows nothing in its first second, and the line changes at most twice a second.
    static constexpr std::uint64_t QuietMilliseconds = 1000;
    static constexpr std::uint64_t IntervalMilliseconds = 500;

    explicit ProgressLine(Terminal terminal) : terminal_(std::move(terminal)) {}

    void show(std::uint64_t elapsedMilliseconds, std::uint32_t seed, std::uint32_t restarts);
    // The same for many puzzles: how many are made of how many.
    void showCount(std::uint64_t elapsedMilliseconds, std::uint32_t made, std::uint32_t total);
    // Wipes the line, if it was shown.
    void clear();

private:
    void showLine(std::uint64_t elapsedMilliseconds, const std::string& what);

    Terminal terminal_;
    bool shown_ = false;
    std::uint64_t shownAt_ = 0;
};

} // namespace kelvar
