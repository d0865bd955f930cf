// kelvar-puzzle's runs: a stuck search from a seed nobody asked for, or with --retry, moves on to
// the next seed, and the run is then the one that seed gives when asked for; a deadline ends a run
// that never completes, and the progress line shows how it goes; each difficulty's whole output,
// and a layout given up at one.
#include "PuzzleRun.h"
#include "LevelGoldens.h"
#include "ProgressLine.h"
#include "PuzzleBatch.h"
#include "PuzzleExplain.h"
#include "RunDeadline.h"
#include "StuckSeedNotice.h"

#include "generation/SolutionText.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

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

TEST(PuzzleRun, EachDifficultyPrintsItsWholePuzzleByteForByte)
{
    constexpr PuzzleLevel levels[] = {PuzzleLevel::Unique, PuzzleLevel::Easy, PuzzleLevel::Medium,
                                      PuzzleLevel::Hard};
    for (int i = 0; i < 4; ++i) {
        PuzzleOptions options = seeded(sized(8, 8), 3);
        options.difficulty = levels[i];
        options.count = true;
        EXPECT_EQ(puzzleText(runPuzzle(options, nullptr, 3), options), levelGoldens[i]);
    }
}

// The solve by hints, step by step, as --explain prints it after the puzzle.
TEST(PuzzleRun, EachDifficultyExplainsItsSolveByteForByte)
{
    constexpr PuzzleLevel levels[] = {PuzzleLevel::Easy, PuzzleLevel::Medium, PuzzleLevel::Hard};
    for (int i = 0; i < 3; ++i) {
        PuzzleOptions options = seeded(sized(8, 8), 3);
        options.difficulty = levels[i];
        const PuzzleRun run = runPuzzle(options, nullptr, 3);
        EXPECT_EQ(puzzleText(run, options) + explainText(run.solution, {}), explainGoldens[i]);
    }
}

TEST(PuzzleRun, ALayoutGivenUpMovesOnToTheNextSeedUnlessTheSeedWasAskedFor)
{
    // The 6 x 6 layout of seed 94 has no easy puzzle; seed 95's has.
    PuzzleOptions options = sized(6, 6);
    options.difficulty = PuzzleLevel::Easy;
    const PuzzleRun run = runPuzzle(options, nullptr, 94);
    EXPECT_FALSE(run.givenUp);
    EXPECT_EQ(run.seed, 95u);
    const PuzzleOptions asked = seeded(options, 95);
    EXPECT_EQ(puzzleText(run, options), puzzleText(runPuzzle(asked, nullptr, 95), asked));

    EXPECT_TRUE(runPuzzle(seeded(options, 94), nullptr, 94).givenUp);
    PuzzleOptions retried = seeded(options, 94);
    retried.retry = true;
    EXPECT_EQ(runPuzzle(retried, nullptr, 94).seed, 95u) << "--retry moves on as without a seed";
}

// Moves on by its step at every reading.
struct TickingClock {
    std::uint64_t step;
    std::uint64_t now = 0;

    std::uint64_t operator()() { return now += step; }
};

// Fields of two or three cells over 25 x 25: no search from any seed was seen to finish, plain or
// restarted (bench/RestartBench.cpp).
PuzzleOptions neverCompletes()
{
    PuzzleOptions options = sized(25, 25);
    options.minField = 2;
    options.maxField = 3;
    return options;
}

TEST(PuzzleRun, ADeadlineEndsARunThatNeverCompletesWhateverItsRestarts)
{
    // One millisecond per report: the 10-second deadline comes at the 10000th report of the run,
    // the last one of the tenth search (budgets of 625 reports times 1, 1, 2, 1, 1, 2, 4, 1, 1, 1).
    struct Case {
        const char* name;
        PuzzleOptions options;
        std::uint32_t lastSeed;
    } cases[] = {
        {"restarting", neverCompletes(), 109},
        {"an asked-for seed", seeded(neverCompletes(), 100), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TickingClock deadlineClock{1};
        const RunDeadline deadline(std::ref(deadlineClock), 10);
        std::vector<RunProgress> seen;
        const PuzzleRun run = runPuzzle(c.options, nullptr, 100, [&](const RunProgress& at) {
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
    PuzzleRun made = runPuzzle(seeded(sized(6, 6), 1), nullptr, 1);
    PuzzleOptions options;
    options.fills = 1000;
    int checks = 0;
    const PuzzleRun run =
        runPuzzle(options, std::make_unique<LayoutGrid>(std::move(made.layout)), 1,
                  [&](const RunProgress& at) { return at.seed == 1 && at.restarts == 0 && ++checks < 3; });
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(checks, 3);
}

TEST(PuzzleRun, ACheckThatLetsItGoOnChangesNothing)
{
    const PuzzleOptions options = seeded(sized(9, 9), 3);
    const PuzzleRun checked = runPuzzle(options, nullptr, 3, [](const RunProgress&) { return true; });
    EXPECT_FALSE(checked.ended);
    EXPECT_EQ(puzzleText(checked), puzzleText(runPuzzle(options, nullptr, 3)));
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

TEST(StuckSeedNotice, SpeaksOnceFromTwoSecondsOnAndNeverUnarmed)
{
    StuckSeedNotice armed(true);
    EXPECT_EQ(armed.take(1999, 3), std::nullopt);
    EXPECT_EQ(
        armed.take(2000, 3),
        "kelvar-puzzle: seed 3 is still searching; --retry restarts a stuck search from the next seed\n");
    EXPECT_EQ(armed.take(9000, 3), std::nullopt);
    StuckSeedNotice unarmed(false);
    EXPECT_EQ(unarmed.take(9000, 3), std::nullopt);
}

TEST(ProgressLine, ManyPuzzlesShowHowManyAreMadeByTheSameRule)
{
    std::string terminal;
    ProgressLine line([&](std::string_view bytes) { terminal += bytes; });
    for (const std::uint64_t reading : {900, 1000, 1100, 1600})
        line.showCount(reading, static_cast<std::uint32_t>(reading / 100), 1000);
    line.clear();
    EXPECT_EQ(terminal, "\r\033[Kkelvar-puzzle: made 10 of 1000 puzzles, 1.0 s"
                        "\r\033[Kkelvar-puzzle: made 16 of 1000 puzzles, 1.6 s\r\033[K");
}

// Puzzle k of a batch is the same on any number of threads, and --code of its code makes it again;
// the book is given them in that order while they are being made.
TEST(PuzzleBatch, ThePuzzlesDoNotDependOnTheThreadsAndTheirCodesGiveThemAgain)
{
    PuzzleOptions options = sized(7, 7);
    options.difficulty = PuzzleLevel::Easy;
    options.puzzles = 12;
    const Batch one = makeBatch(options, 5, 1, nullptr);
    std::vector<SeedCode> given;
    const Batch four =
        makeBatch(options, 5, 4, nullptr, [&](const BatchPuzzle& puzzle) { given.push_back(puzzle.code); });
    ASSERT_EQ(one.puzzles.size(), 12u);
    ASSERT_EQ(four.puzzles.size(), 12u);
    ASSERT_EQ(given.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(four.puzzles[k].code, one.puzzles[k].code);
        EXPECT_EQ(given[k], one.puzzles[k].code);
        EXPECT_EQ(solutionText(four.puzzles[k].solution), solutionText(one.puzzles[k].solution));
        const SeedCode& code = one.puzzles[k].code;
        EXPECT_EQ(code.rows, 7);
        EXPECT_EQ(code.level, PuzzleLevel::Easy);
        const PuzzleRun again = runPuzzle(seeded(options, code.seed), nullptr, code.seed);
        EXPECT_EQ(solutionText(again.solution), solutionText(one.puzzles[k].solution));
        EXPECT_EQ(again.rating, one.puzzles[k].rating);
    }
    std::set<std::uint32_t> seeds;
    for (const BatchPuzzle& puzzle : one.puzzles)
        seeds.insert(puzzle.code.seed);
    EXPECT_EQ(seeds.size(), 12u) << "no puzzle twice";
    std::uint32_t seen = 0;
    const Batch ended = makeBatch(options, 5, 2, [&](std::uint32_t made) {
        seen = made;
        return made < 3;
    });
    EXPECT_TRUE(ended.ended);
    EXPECT_TRUE(ended.puzzles.empty());
    EXPECT_EQ(seen, 3u);
}

} // namespace
} // namespace kelvar
