// kelvar-puzzle's runs against a fake clock: a seed nobody asked for that stalls is dropped for
// the next one, and the run is then the one that seed gives when asked for; a deadline ends a run
// that never completes, and the progress line shows how it goes; each difficulty's whole output,
// and a layout given up at one.
#include "LevelGoldens.h"
#include "PuzzleRun.h"
#include "ProgressLine.h"
#include "RunDeadline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace kelvar {
namespace {

// Gives its readings one per read, the last one from then on.
struct FakeClock {
    std::vector<std::uint64_t> readings;
    std::size_t reads = 0;

    std::uint64_t operator()() { return readings[std::min(reads++, readings.size() - 1)]; }
};

PuzzleOptions sized(std::uint16_t rows, std::uint16_t columns)
{
    PuzzleOptions options;
    options.rows = rows;
    options.columns = columns;
    return options;
}

PuzzleOptions seeded(PuzzleOptions options, std::uint32_t seed)
{
    options.seed = seed;
    return options;
}

TEST(PuzzleRun, AStalledSearchMovesOnToTheNextSeedAndPrintsWhatThatSeedGives)
{
    // Seed 4 of 25 x 25 runs for hours. It starts at its first report's reading 0 and is dropped
    // at the fifth, 3000 (not at 2999); seed 5 then counts from there, and finishes with every
    // report reading 5999.
    const PuzzleOptions options = sized(25, 25);
    FakeClock clock{{0, 2999, 2999, 2999, 3000, 5999}};
    const PuzzleRun run = runPuzzle(options, nullptr, 4, std::ref(clock));
    EXPECT_EQ(run.seed, 5u);
    EXPECT_EQ(clock.reads, 5 + run.callbacks);

    FakeClock unread{{0}};
    const PuzzleRun asked = runPuzzle(seeded(options, 5), nullptr, 5, std::ref(unread));
    EXPECT_EQ(unread.reads, 0u);
    EXPECT_EQ(puzzleText(run), puzzleText(asked));
    EXPECT_TRUE(run.result);
}

TEST(PuzzleRun, TheNextSeedAfterTheLargestIsZero)
{
    FakeClock clock{{0, 3000}};
    const PuzzleRun run = runPuzzle(sized(6, 6), nullptr, 4294967295u, std::ref(clock));
    EXPECT_EQ(run.seed, 0u);
    FakeClock unread{{0}};
    EXPECT_EQ(puzzleText(run), puzzleText(runPuzzle(seeded(sized(6, 6), 0), nullptr, 0, std::ref(unread))));
}

TEST(PuzzleRun, AskedForSeedsAndStopsHaveNoTimeLimit)
{
    PuzzleOptions stopped = sized(7, 7);
    stopped.stopAfter = 5;
    FakeClock clock{{0, 100000}};
    const PuzzleRun run = runPuzzle(stopped, nullptr, 9, std::ref(clock));
    EXPECT_EQ(clock.reads, 0u);
    EXPECT_EQ(run.seed, 9u);
    EXPECT_EQ(run.callbacks, 5u);
    EXPECT_FALSE(run.result);

    const PuzzleRun asked = runPuzzle(seeded(sized(6, 6), 1), nullptr, 1, std::ref(clock));
    EXPECT_EQ(clock.reads, 0u);
    EXPECT_EQ(asked.seed, 1u);
    EXPECT_EQ(asked.callbacks, 24u);
    EXPECT_TRUE(asked.result);
}

TEST(PuzzleRun, EachDifficultyPrintsItsWholePuzzleByteForByte)
{
    constexpr PuzzleLevel levels[] = {PuzzleLevel::Unique, PuzzleLevel::Easy, PuzzleLevel::Medium, PuzzleLevel::Hard};
    for (int i = 0; i < 4; ++i) {
        PuzzleOptions options = seeded(sized(8, 8), 2);
        options.difficulty = levels[i];
        options.count = true;
        FakeClock unread{{0}};
        EXPECT_EQ(puzzleText(runPuzzle(options, nullptr, 2, std::ref(unread)), options), levelGoldens[i]);
    }
}

TEST(PuzzleRun, ALayoutGivenUpMovesOnToTheNextSeedUnlessTheSeedWasAskedFor)
{
    // The 6 x 6 layout of seed 8 has no easy puzzle; seed 9's has.
    PuzzleOptions options = sized(6, 6);
    options.difficulty = PuzzleLevel::Easy;
    FakeClock clock{{0}};
    const PuzzleRun run = runPuzzle(options, nullptr, 8, std::ref(clock));
    EXPECT_FALSE(run.givenUp);
    EXPECT_EQ(run.seed, 9u);
    const PuzzleOptions asked = seeded(options, 9);
    EXPECT_EQ(puzzleText(run, options), puzzleText(runPuzzle(asked, nullptr, 9, std::ref(clock)), asked));

    EXPECT_TRUE(runPuzzle(seeded(options, 8), nullptr, 8, std::ref(clock)).givenUp);
}

// Moves on by its step at every reading.
struct TickingClock {
    std::uint64_t step;
    std::uint64_t now = 0;

    std::uint64_t operator()() { return now += step; }
};

// Every field as long as every other and every row full of digits: no layout fits.
PuzzleOptions neverCompletes()
{
    PuzzleOptions options = sized(25, 25);
    options.ratio = 99;
    options.minField = 2;
    options.maxField = 2;
    return options;
}

TEST(PuzzleRun, ADeadlineEndsARunThatNeverCompletesWhateverItsRestarts)
{
    // One millisecond per report on both clocks: the 3-second restarts come at the 3000th report
    // of each search, the 10-second deadline at the 10000th of the run.
    struct Case {
        const char* name;
        PuzzleOptions options;
        std::uint32_t lastSeed;
    } cases[] = {
        {"restarting", neverCompletes(), 103},
        {"an asked-for seed", seeded(neverCompletes(), 100), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TickingClock restartClock{1}, deadlineClock{1};
        const RunDeadline deadline(std::ref(deadlineClock), 10);
        std::vector<RunProgress> seen;
        const PuzzleRun run =
            runPuzzle(c.options, nullptr, 100, std::ref(restartClock), [&](const RunProgress& at) {
                seen.push_back(at);
                return !deadline.passed(deadline.elapsed());
            });
        EXPECT_TRUE(run.ended);
        ASSERT_EQ(seen.size(), 10000u);
        EXPECT_EQ(seen.back().seed, c.lastSeed);
        EXPECT_EQ(seen.back().restarts, c.lastSeed - 100);
    }
}

TEST(PuzzleRun, TheCheckComesBeforeEveryFillOfATemplate)
{
    PuzzleRun made = runPuzzle(seeded(sized(6, 6), 1), nullptr, 1, FakeClock{{0}});
    PuzzleOptions options;
    options.fills = 1000;
    int checks = 0;
    const PuzzleRun run =
        runPuzzle(options, std::make_unique<LayoutGrid>(std::move(made.layout)), 1, FakeClock{{0}},
                  [&](const RunProgress& at) { return at.seed == 1 && at.restarts == 0 && ++checks < 3; });
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(checks, 3);
}

TEST(PuzzleRun, ACheckThatLetsItGoOnChangesNothing)
{
    const PuzzleOptions options = seeded(sized(9, 9), 3);
    const PuzzleRun checked =
        runPuzzle(options, nullptr, 3, FakeClock{{0}}, [](const RunProgress&) { return true; });
    EXPECT_FALSE(checked.ended);
    EXPECT_EQ(puzzleText(checked), puzzleText(runPuzzle(options, nullptr, 3, FakeClock{{0}})));
}

TEST(ProgressLine, ShowsAfterASecondAtMostTwiceASecondAndIsWipedOnlyWhenShown)
{
    struct Case {
        const char* name;
        std::vector<std::uint64_t> readings;
        std::string shown; // the bytes for the terminal, the wipe at the end included
    } cases[] = {
        {"a short search", {0, 400, 999}, ""},
        {"a long one",
         {999, 1000, 1200, 1499, 1500, 2600, 2700},
         "\r\033[Kkelvar-puzzle: searching, seed 7, restarts 2, 1.0 s"
         "\r\033[Kkelvar-puzzle: searching, seed 7, restarts 2, 1.5 s"
         "\r\033[Kkelvar-puzzle: searching, seed 7, restarts 2, 2.6 s\r\033[K"},
        {"tenths cut, not rounded",
         {61999},
         "\r\033[Kkelvar-puzzle: searching, seed 7, restarts 2, 61.9 s\r\033[K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string terminal;
        ProgressLine line([&](std::string_view bytes) { terminal += bytes; });
        for (const std::uint64_t reading : c.readings)
            line.show(reading, 7, 2);
        line.clear();
        line.clear();
        EXPECT_EQ(terminal, c.shown);
    }

    ProgressLine off(nullptr);
    off.show(5000, 1, 0);
    off.clear();
}

} // namespace
} // namespace kelvar
