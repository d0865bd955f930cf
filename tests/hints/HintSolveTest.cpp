// Puzzles solved by hints alone from the empty board, each step sound; Easy ones need no technique
// past fitting combinations, Medium ones naked subsets or completions, Hard ones trial or more. The unit
// tests take a few puzzles, kelvar_hints_solves all of them.
#include "hints/HintEngine.h"

#include "generation/FillingRepair.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvar {
namespace {

struct SolveSet {
    PuzzleLevel level;
    std::uint16_t size;
    int puzzles;
};

#ifdef KELVAR_ALL_HINT_SOLVES
constexpr int SmallPuzzles = 200;
constexpr int LargePuzzles = 50;
#else
constexpr int SmallPuzzles = 15;
constexpr int LargePuzzles = 1;
#endif

const SolveSet solveSets[] = {
    {PuzzleLevel::Easy, 10, SmallPuzzles},   {PuzzleLevel::Medium, 10, SmallPuzzles},
    {PuzzleLevel::Hard, 10, SmallPuzzles},   {PuzzleLevel::Easy, 25, LargePuzzles},
    {PuzzleLevel::Medium, 25, LargePuzzles}, {PuzzleLevel::Hard, 25, LargePuzzles},
};

// The next puzzle at the level from seed on, past layouts the search or the level gives up.
SolutionGrid puzzleFrom(std::uint32_t& seed, const SolveSet& set)
{
    for (;; ++seed) {
        RandomSource random;
        random.seed(seed);
        LayoutGrid layout(set.size, set.size);
        std::uint32_t reports = 0;
        if (!layout.generateLayout(
                50, 2, 9, 1, [&](std::uint16_t, std::uint16_t) { return ++reports < 5000; }, random))
            continue;
        LeveledSolution made = buildSolutionAtLevel(layout, set.level, random);
        if (made.outcome == LevelOutcome::Made) {
            ++seed;
            return std::move(*made.solution);
        }
    }
}

class HintSolves : public testing::TestWithParam<SolveSet> {};

TEST_P(HintSolves, EndInTheSolutionByStepsThatKeepItsDigits)
{
    const SolveSet& set = GetParam();
    std::uint32_t seed = 1;
    for (int p = 0; p < set.puzzles; ++p) {
        const std::uint32_t first = seed;
        const SolutionGrid solution = puzzleFrom(seed, set);
        const PuzzleFields puzzle = fieldsOf(solution);
        const std::vector<std::uint8_t> digits = digitsOf(solution, puzzle);
        const HintEngine engine(puzzle, digits, solution.columnCount);
        PlayerBoard board{std::vector<std::uint8_t>(digits.size(), 0),
                          std::vector<DigitMask>(digits.size(), 0)};
        std::uint8_t hardest = 0; // Unrated for a cell's answer past trial
        for (std::size_t steps = 0;; ++steps) {
            ASSERT_LE(steps, 4 * digits.size()) << "seed " << first;
            const Hint hint = engine.next(board);
            if (hint.kind == HintKind::Solved)
                break;
            ASSERT_TRUE(hint.kind == HintKind::Step || hint.kind == HintKind::FillMarks ||
                        (hint.kind == HintKind::Stuck && set.level == PuzzleLevel::Hard))
                << "seed " << first << ": " << hint.text;
            if (set.level == PuzzleLevel::Easy) {
                ASSERT_TRUE(hint.kind == HintKind::Step && hint.technique <= FittingCombinations)
                    << "seed " << first << ": " << hint.text;
            }
            for (const CellDecision& d : hint.decided) {
                if (hint.kind != HintKind::FillMarks) {
                    ASSERT_TRUE(d.digit != 0 || d.removed != 0);
                }
                ASSERT_TRUE(d.digit == 0 || d.digit == digits[d.cell])
                    << "seed " << first << ": " << hint.text;
                ASSERT_FALSE(d.removed & digitBit(digits[d.cell])) << "seed " << first << ": " << hint.text;
            }
            hardest =
                std::max<std::uint8_t>(hardest, hint.kind == HintKind::Stuck ? Unrated : hint.technique);
            engine.follow(hint, board);
        }
        EXPECT_EQ(board.entries, digits);
        // The hints' techniques are the rater's: a level's puzzle needs what the level says.
        if (set.level == PuzzleLevel::Medium) {
            EXPECT_TRUE(hardest == NakedSubsets || hardest == Completions) << "seed " << first;
        } else if (set.level == PuzzleLevel::Hard) {
            EXPECT_GE(hardest, Trial) << "seed " << first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HintSolves, testing::ValuesIn(solveSets), [](const auto& caseInfo) {
    return std::string(levelName(caseInfo.param.level)) + std::to_string(caseInfo.param.size);
});

} // namespace
} // namespace kelvar
