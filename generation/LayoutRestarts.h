// Restarts of the layout search by effort: an attempt that has made its budget of progress reports
// without completing is dropped for the next seed. The layout search is heavy-tailed (a stuck seed
// rarely recovers, the next one nearly always finishes at once), and counting reports rather than
// time makes a seed give the same puzzle on every machine.
#pragma once

#include <cstdint>

namespace kelvar {

// Term i (from 0) of the Luby sequence: 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, ...
// Budgets of that shape waste at most a logarithmic factor against the best fixed budget, which
// the search's settings cannot tell us in advance.
std::uint64_t lubyTerm(std::uint32_t index);

// Reports allowed per cell of the grid in the schedule's first term. Searches that finish make
// about half a report per cell, and one that has made a whole report per cell hardly ever finishes
// (bench/RestartBench.cpp measures both).
constexpr std::uint64_t ReportsPerCell = 1;

// Where a chain of attempts stands: the seed of the current attempt and its budget.
class RestartSchedule {
public:
    RestartSchedule(std::uint32_t seed, std::uint16_t cellCount)
        : seed_(seed), unit_(ReportsPerCell * (cellCount ? cellCount : 1))
    {
    }

    std::uint32_t seed() const { return seed_; }
    std::uint64_t budget() const { return unit_ * lubyTerm(term_); }
    std::uint32_t restarts() const { return term_; }

    // Gives up the current attempt: the next seed (modulo 2^32) with the next term's budget.
    void restart()
    {
        ++seed_;
        ++term_;
    }

private:
    std::uint32_t seed_;
    std::uint64_t unit_;
    std::uint32_t term_ = 0;
};

struct LayoutSettings {
    std::uint16_t percentage;
    std::uint16_t minFieldSize;
    std::uint16_t maxFieldSize;
    std::uint8_t noLakes;
    bool symmetric = false; // the pattern the same under a half turn
};

} // namespace kelvar
