// kelvar-puzzle's runs: a stuck search from a seed nobody asked for, or with --retry, moves on to
// the next seed, and the run is then the one that seed gives when asked for.
#include "PuzzleRun.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

PuzzleOptions sized(std::uint16_t rows, std::uint16_t columns)
{
    PuzzleOptions options;
    options.rows = rows;
    options.columns = columns;
    return options;
}

PuzzleOptions seeded(PuzzleOptions options, std::uint32_t seed, bool retry = false)
{
    options.seed = seed;
    options.retry = retry;
    return options;
}

// At 25 x 25 with the defaults, seed 4 runs for hours and seed 5 finishes at once.
constexpr std::uint32_t StuckSeed = 4;

TEST(PuzzleRun, AStuckSearchMovesOnToTheNextSeedAndPrintsWhatThatSeedGives)
{
    const PuzzleRun asked = runPuzzle(seeded(sized(25, 25), StuckSeed + 1), nullptr, StuckSeed + 1);
    ASSERT_TRUE(asked.result);
    for (const PuzzleOptions& options : {sized(25, 25), seeded(sized(25, 25), StuckSeed, true)}) {
        const PuzzleRun run = runPuzzle(options, nullptr, StuckSeed);
        EXPECT_EQ(run.seed, StuckSeed + 1);
        EXPECT_EQ(puzzleText(run), puzzleText(asked)) << "the callbacks count the last seed's search only";
    }
}

TEST(PuzzleRun, ARetryThatNeedsNoRestartKeepsItsSeed)
{
    const PuzzleRun retried = runPuzzle(seeded(sized(6, 6), 1, true), nullptr, 1);
    EXPECT_EQ(puzzleText(retried), puzzleText(runPuzzle(seeded(sized(6, 6), 1), nullptr, 1)));
    EXPECT_EQ(retried.seed, 1u);
    EXPECT_EQ(retried.callbacks, 24u);
}

TEST(PuzzleRun, AStopAfterReportsEndsTheOneSearch)
{
    PuzzleOptions stopped = sized(25, 25);
    stopped.stopAfter = 5000;
    const PuzzleRun run = runPuzzle(stopped, nullptr, StuckSeed);
    EXPECT_EQ(run.seed, StuckSeed);
    EXPECT_EQ(run.callbacks, 5000u) << "far beyond the budget of a restart";
    EXPECT_FALSE(run.result);
}

} // namespace
} // namespace kelvar
