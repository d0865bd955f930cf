// kelvar-puzzle's runs against a fake clock: a seed nobody asked for that stalls is dropped for
// the next one, and the run is then the one that seed gives when asked for.
#include "LevelGoldens.h"
#include "PuzzleRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

} // namespace
} // namespace kelvar
