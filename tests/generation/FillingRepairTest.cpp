// Repaired fillings: unique and at their level over a table of sizes and seeds, the plain filling
// untouched at level Any, and the layouts that no filling makes unique.
#include "FilledPuzzles.h"
#include "LayoutTestGrids.h"

#include "generation/FillingRepair.h"
#include "generation/LogicRater.h"
#include "generation/SolutionCounter.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Level Any is left out because its filling is never changed;
// LevelAnyIsThePlainFillingWithNothingMoreDrawn covers it.
constexpr PuzzleLevel RepairedLevels[] = {PuzzleLevel::Unique, PuzzleLevel::Easy, PuzzleLevel::Medium,
                                          PuzzleLevel::Hard};

// A default layout of the size; the random source continues after it.
LayoutGrid defaultLayout(std::uint16_t size, std::uint32_t seed, RandomSource& random)
{
    // Seeding here makes the layout depend on size and seed alone, so two tests with the same pair
    // work on the same grid.
    random.seed(seed);
    LayoutGrid layout(size, size);
    // The callback always agrees, so no report cuts the search short.
    layout.generateLayout(
        50, 2, 9, 1, [](std::uint16_t, std::uint16_t) { return true; }, random);
    return layout;
}

// The count is checked at every level; the switch adds what the level asks of the rater. The
// ASSERT leaves only this helper, not the test that called it.
void expectAtLevel(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& digits, PuzzleLevel level)
{
    // The count is compared only once the counter says it is decided; an undecided count would
    // prove nothing about uniqueness.
    const SolutionCount count = countSolutions(puzzle, digits, 1000000);
    ASSERT_TRUE(count.decided);
    EXPECT_EQ(count.count, 1);
    switch (level) {
    case PuzzleLevel::Easy:
        EXPECT_TRUE(ratePuzzle(puzzle, FittingCombinations).solved);
        break;
    // Medium is bounded on both sides: Completions must suffice to solve it, and a rating below
    // NakedSubsets would mean the puzzle is too easy for the level.
    case PuzzleLevel::Medium: {
        const PuzzleRating rating = ratePuzzle(puzzle, Completions);
        EXPECT_TRUE(rating.solved);
        EXPECT_GE(rating.rating, NakedSubsets);
        break;
    }
    // Hard means that the rater, allowed everything up to Completions, still gets stuck, although
    // the count above has shown that there is exactly one solution.
    case PuzzleLevel::Hard:
        EXPECT_FALSE(ratePuzzle(puzzle, Completions).solved);
        break;
    // Unique ends here, as one solution is all it promises.
    default:
        break;
    }
}

struct RepairCase {
    std::uint16_t size;
    std::uint32_t seed;
};

#ifdef KELVAR_LARGE_REPAIR_CASES
// Both the parameterized suite and MostRepairsOfTheTableSucceed read this table, so a case added
// here must fit the success rate as well as the rules of its level.
constexpr RepairCase repairCases[] = {{6, 3}, {10, 1}, {10, 7}, {15, 2}, {20, 1}, {25, 1}, {25, 2}};
#else
constexpr RepairCase repairCases[] = {{6, 3}, {10, 1}, {10, 7}};
#endif

class RepairedPuzzles : public testing::TestWithParam<RepairCase> {};

TEST_P(RepairedPuzzles, AreUniqueAndAtTheirLevelOnTheSameLayout)
{
    for (const PuzzleLevel level : RepairedLevels) {
        SCOPED_TRACE(std::string(levelName(level)));
        RandomSource random;
        const LayoutGrid layout = defaultLayout(GetParam().size, GetParam().seed, random);
        // Copied before anything is drawn for the filling, so the plain and the levelled filling
        // start from the same random state. Any digit that differs below is then the repair's
        // doing and not a different draw.
        RandomSource plainRandom = random;
        const SolutionGrid plain = buildSolution(layout, plainRandom);

        const LeveledSolution made = buildSolutionAtLevel(layout, level, random);
        if (made.outcome == LevelOutcome::GivenUp)
            continue; // measured apart; the table's cases mostly succeed
        ASSERT_EQ(made.outcome, LevelOutcome::Made);
        const SolutionGrid& grid = *made.solution;
        ASSERT_EQ(grid.cellCount, plain.cellCount);
        int changed = 0;
        for (int i = 0; i < grid.cellCount; ++i) {
            ASSERT_EQ(grid.cells[i].kind, plain.cells[i].kind);
            // Adds 1 for a digit cell that differs from the plain filling. A digit changed and
            // later changed back adds nothing, so made.changed has to be the net difference and
            // not the number of changes tried.
            changed += grid.cells[i].kind == SolutionDigit && grid.cells[i].digit != plain.cells[i].digit;
        }
        EXPECT_EQ(made.changed, changed);
        const PuzzleFields puzzle = fieldsOf(grid);
        const std::vector<std::uint8_t> digits = digitsOf(grid, puzzle);
        ASSERT_TRUE(solves(puzzle, digits)) << "the grid's sums are its digits' sums";
        expectAtLevel(puzzle, digits, level);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RepairedPuzzles, testing::ValuesIn(repairCases), [](const auto& caseInfo) {
    // Size 10 with seed 7 is named 10x10Seed7. Test names must be unique within the suite, so the
    // table may not hold the same size and seed twice.
    return std::to_string(caseInfo.param.size) + "x" + std::to_string(caseInfo.param.size) + "Seed" +
           std::to_string(caseInfo.param.seed);
});

TEST(FillingRepair, MostRepairsOfTheTableSucceed)
{
    int made = 0, tried = 0;
    for (const RepairCase& c : repairCases)
        for (const PuzzleLevel level : RepairedLevels) {
            RandomSource random;
            const LayoutGrid layout = defaultLayout(c.size, c.seed, random);
            made += buildSolutionAtLevel(layout, level, random).outcome == LevelOutcome::Made;
            ++tried;
        }
    // At least three quarters must succeed, in whole numbers: the short table gives 3 cases times
    // 4 levels, 12 tries, and so needs 9 made.
    EXPECT_GE(made * 4, tried * 3);
}

TEST(FillingRepair, LevelAnyIsThePlainFillingWithNothingMoreDrawn)
{
    RandomSource random;
    const LayoutGrid layout = defaultLayout(10, 5, random);
    RandomSource plainRandom = random;
    const SolutionGrid plain = buildSolution(layout, plainRandom);
    const LeveledSolution made = buildSolutionAtLevel(layout, PuzzleLevel::Any, random);
    ASSERT_EQ(made.outcome, LevelOutcome::Made);
    for (int i = 0; i < plain.cellCount; ++i)
        EXPECT_EQ(made.solution->cells[i].digit, plain.cells[i].digit);
    // Equal next values show that both sources stand at the same place, which equal digits alone
    // would not.
    EXPECT_EQ(random.next(), plainRandom.next());
}

// Two rows of nine digit cells under one another: every column field holds both rows' cells, so
// the rows can always trade digits.
LayoutGrid swappableRowsLayout()
{
    // A field of nine holds each digit once, so both rows sum to 45 whatever the filling.
    // Exchanging the rows whole keeps every row and column sum, which is why a second solution
    // always exists.
    return drawnGrid({"XXXXXXXXX", "000000000", "000000000", "XXXXXXXXX"});
}

TEST(FillingRepair, AlignedNineCellFieldsAreGivenUpAtOnce)
{
    const LayoutGrid layout = swappableRowsLayout();
    RandomSource random;
    random.seed(1);
    RandomSource plainRandom = random;
    // Only the draws matter here: they bring plainRandom to where random must stand if the repair
    // gives up before drawing.
    buildSolution(layout, plainRandom);
    const LeveledSolution made = buildSolutionAtLevel(layout, PuzzleLevel::Unique, random);
    EXPECT_EQ(made.outcome, LevelOutcome::GivenUp);
    EXPECT_TRUE(made.swappableRows);
    EXPECT_EQ(made.steps, 0u);
    EXPECT_EQ(random.next(), plainRandom.next()) << "nothing drawn after the plain filling";

    // Rows of nine that are not crossed by common fields can still be made unique.
    const FilledPuzzle apart = filledPuzzle({"123456789", ".........", "234567891"});
    EXPECT_FALSE(hasSwappableNinePair(apart.puzzle));
}

TEST(FillingRepair, StopsWhenAProgressReportAsksTo)
{
    RandomSource random;
    random.seed(1);
    SolutionGrid grid = buildSolution(swappableRowsLayout(), random);
    PuzzleFields puzzle = fieldsOf(grid);
    // The repair works on puzzle and digits in place, so the last check sees the changed digits
    // against the changed sums.
    std::vector<std::uint8_t> digits = digitsOf(grid, puzzle);
    int reports = 0;
    // Easy's dead ends are not trading groups, so the repair runs on to its reports.
    const RepairResult result = repairFilling(
        puzzle, digits, PuzzleLevel::Easy, random, [&] { return ++reports < 2; }, 100000);
    EXPECT_EQ(result.end, RepairEnd::Stopped);
    EXPECT_EQ(reports, 2);
    // The callback agrees to the first report and refuses the second, so the repair ends exactly
    // on a report boundary.
    EXPECT_EQ(result.steps, 2 * StepsPerReport);
    EXPECT_TRUE(solves(puzzle, digits)) << "sums follow every change";
}

} // namespace
} // namespace kelvar
