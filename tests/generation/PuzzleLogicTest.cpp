// The solution counter against a plain count, and the rater's techniques one by one.
#include "FilledPuzzles.h"

#include "generation/LogicRater.h"
#include "generation/SolutionCounter.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Every assignment of digits, cell by cell, cut only where a field already repeats or overshoots.
class PlainCount {
public:
    // Keeps a reference to the puzzle, so the puzzle must outlive the counter. A digit of 0 marks
    // a cell still empty.
    explicit PlainCount(const PuzzleFields& puzzle) : puzzle_(puzzle), digits_(puzzle.cellCount(), 0) {}

    // Counts the ways to complete the puzzle from this cell on. On entry the cells before it are
    // set and have passed fits, and those from it on are 0. Nothing caps the total, so the time
    // grows steeply with the number of cells; keep the puzzles small.
    int count(std::size_t cell = 0)
    {
        // No last check is needed here: each field was tested against its exact sum when its last
        // cell was set.
        if (cell == digits_.size())
            return 1;
        int total = 0;
        for (std::uint8_t d = 1; d <= 9; ++d) {
            digits_[cell] = d;
            if (fits(cell))
                total += count(cell + 1);
        }
        // The caller goes on to its next digit and needs this cell empty again. A leftover 9 would
        // count as a digit already seen and rule out good choices.
        digits_[cell] = 0;
        return total;
    }

private:
    // Setting a cell can only upset the fields that run through it, so the others are not looked
    // at.
    bool fits(std::size_t cell) const
    {
        for (const std::uint16_t f : puzzle_.cellFields[cell]) {
            const PuzzleField& field = puzzle_.fields[f];
            int sum = 0;
            bool full = true;
            unsigned seen = 0;
            for (int i = 0; i < field.length; ++i) {
                const std::uint8_t d = digits_[field.cells[i]];
                if (d == 0) {
                    full = false;
                    continue;
                }
                // Bit d of seen stands for digit d, so bit 0 stays unused.
                if (seen & (1u << d))
                    return false;
                seen |= 1u << d;
                sum += d;
            }
            // An unfinished field may still be below its sum, but a full one must hit it. In a
            // field of two cells with sum 4, a first 1 passes; then 1 repeats, 2 makes a full 3
            // and fails, and 3 makes 4 and passes.
            if (sum > field.sum || (full && sum != field.sum))
                return false;
        }
        return true;
    }

    const PuzzleFields& puzzle_;
    std::vector<std::uint8_t> digits_;
};

struct CountCase {
    // Becomes part of the GoogleTest name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<std::string> rows;
    int solutions; // by the plain count
};

// In the first case row sum 4 needs 1 + 3 and column sum 3 needs 1 + 2, so their shared corner is
// 1 and the rest follows. In the second all four sums are 3, and swapping 1 and 2 throughout gives
// the other solution. In the third every sum is 6 in three cells, only 1 + 2 + 3.
const CountCase countCases[] = {
    {"OneSolution", {"13", "21"}, 1},
    {"RowsSwap", {"12", "21"}, 2},
    {"LatinSquaresOfThree", {"123", "231", "312"}, 12},
    {"CrossOfFieldsSharingNoSwap", {"96.", "89.", "37."}, 1},
};

class CounterAgainstPlainCount : public testing::TestWithParam<CountCase> {};

TEST_P(CounterAgainstPlainCount, StopsAtTwoWithAGenuineSecondSolution)
{
    const FilledPuzzle filled = filledPuzzle(GetParam().rows);
    const int plain = PlainCount(filled.puzzle).count();
    EXPECT_EQ(plain, GetParam().solutions);
    const SolutionCount counted = countSolutions(filled.puzzle, filled.digits, 100000);
    ASSERT_TRUE(counted.decided);
    // The counter stops once it knows of two solutions, so the 12 Latin squares come back as 2.
    EXPECT_EQ(counted.count, std::min(plain, 2));
    if (counted.count == 2) {
        EXPECT_TRUE(solves(filled.puzzle, counted.second));
        // The filling is handed in as the known solution, so the second one must differ from it as
        // well as solve the puzzle.
        EXPECT_NE(counted.second, filled.digits);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CounterAgainstPlainCount, testing::ValuesIn(countCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SolutionCounter, AgreesWithThePlainCountOnGeneratedPuzzles)
{
    // The sizes stay small because the plain count has to finish on each of the 45 puzzles.
    for (std::uint16_t size = 3; size <= 5; ++size)
        for (std::uint32_t seed = 1; seed <= 15; ++seed) {
            RandomSource random;
            random.seed(seed);
            LayoutGrid layout(size, size);
            layout.generateLayout(
                50, 2, 9, 1, [](std::uint16_t, std::uint16_t) { return true; }, random);
            // Draws on from where the layout left the random source, so the one seed fixes both
            // the layout and its digits.
            const SolutionGrid grid = buildSolution(layout, random);
            const PuzzleFields puzzle = fieldsOf(grid);
            const SolutionCount counted = countSolutions(puzzle, digitsOf(grid, puzzle), 100000);
            ASSERT_TRUE(counted.decided);
            EXPECT_EQ(counted.count, std::min(PlainCount(puzzle).count(), 2))
                << size << " x " << size << " seed " << seed;
        }
}

// A counter kept over a run of small changes, as the repair keeps one, answers every count as a
// fresh one does: the count, whether it is decided, the second solution and the nodes spent.
TEST(SolutionCounter, ACounterKeptOverChangesAnswersAsAFreshCount)
{
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        RandomSource random;
        random.seed(seed);
        LayoutGrid layout(12, 12);
        layout.generateLayout(
            50, 2, 9, 1, [](std::uint16_t, std::uint16_t) { return true; }, random);
        const SolutionGrid grid = buildSolution(layout, random);
        PuzzleFields puzzle = fieldsOf(grid);
        std::vector<std::uint8_t> digits = digitsOf(grid, puzzle);
        // Declared outside the loop on purpose: whatever it keeps from one count is carried into
        // the next, which is what the test is about.
        SolutionCounter kept;
        for (int change = 0; change < 60; ++change) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " change " + std::to_string(change));
            // Now and then a budget that runs out part way, and a change that is taken back.
            const std::uint32_t budget = change % 7 == 3 ? 40 : 100000;
            const SolutionCount fresh = countSolutions(puzzle, digits, budget);
            const SolutionCount again = kept.count(puzzle, digits, budget);
            EXPECT_EQ(again.count, fresh.count);
            EXPECT_EQ(again.decided, fresh.decided);
            EXPECT_EQ(again.second, fresh.second);
            // Equal nodes mean that the kept counter did the same amount of search, not just that
            // it reached the same answer.
            EXPECT_EQ(again.nodes, fresh.nodes);
            const std::size_t cell = random.next() % digits.size();
            // Steps the digit round from 1 to 9, so 4 becomes 5 and 9 becomes 1. The new digit may
            // repeat one in its field, so the digits need not be a valid filling any more.
            digits[cell] = static_cast<std::uint8_t>(digits[cell] % 9 + 1);
            // The sums must follow the changed digit before the next round counts again.
            sumFields(puzzle, digits);
        }
    }
}

TEST(SolutionCounter, ImpossibleSumsHaveNoSolutionAndASpentBudgetDecidesNothing)
{
    FilledPuzzle filled = filledPuzzle({"13", "21"});
    filled.puzzle.fields[0].sum = 2; // two distinct digits never add up to 2
    EXPECT_EQ(countSolutions(filled.puzzle, filled.digits, 100000).count, 0);

    const FilledPuzzle latin = filledPuzzle({"123", "231", "312"});
    // This puzzle has 12 solutions, but a budget of 1 ends the search too early to tell. A caller
    // has to look at decided before it relies on count.
    EXPECT_FALSE(countSolutions(latin.puzzle, latin.digits, 1).decided);
}

struct RatingCase {
    const char* name;
    std::vector<std::string> rows;
    // Either a Technique or Unrated, held as a plain number so that the test can step down by one.
    std::uint8_t rating;
};

// Each needs exactly its technique: the one below leaves cells open. Singles never start a
// puzzle on their own (every field has two cells or more), so none needs them alone.
const RatingCase ratingCases[] = {
    {"Combinations", {"52.", "97.", "..."}, Combinations},
    {"FittingCombinations", {"96.", "89.", "37."}, FittingCombinations},
    {"NakedSubsets", {"..58", "..97", ".68.", ".97."}, NakedSubsets},
    {"Completions", {"78..", "4689", "..95", "..76"}, Completions},
    {"Trial", {".968", ".793", "48..", "96.."}, Trial},
    {"Unrated", {"...324", "...712", "..8971", "9678..", "8965..", "......"}, Unrated},
};

class RaterTechniques : public testing::TestWithParam<RatingCase> {};

TEST_P(RaterTechniques, NeedsExactlyItsTechnique)
{
    const FilledPuzzle filled = filledPuzzle(GetParam().rows);
    const std::uint8_t expected = GetParam().rating;
    // Trial as the limit allows all the techniques, so the rating is the hardest one the puzzle
    // needs.
    const PuzzleRating full = ratePuzzle(filled.puzzle, Trial);
    EXPECT_EQ(full.rating, expected);
    // Must return early: there is no technique to use as a limit for the two checks at the end.
    // The count shows that the rater gave up on a puzzle that does have one solution.
    if (expected == Unrated) {
        EXPECT_FALSE(full.solved);
        EXPECT_EQ(countSolutions(filled.puzzle, filled.digits, 100000).count, 1) << "unrated, yet unique";
        return;
    }
    ASSERT_TRUE(full.solved);
    // Solved by sound deductions, so the one solution: the filling itself.
    for (std::size_t c = 0; c < filled.digits.size(); ++c)
        EXPECT_EQ(full.candidates[c], digitBit(filled.digits[c]));
    EXPECT_TRUE(ratePuzzle(filled.puzzle, static_cast<Technique>(expected)).solved);
    // Relies on the techniques being numbered in rising order without gaps, so that one less is
    // the next easier technique.
    EXPECT_FALSE(ratePuzzle(filled.puzzle, static_cast<Technique>(expected - 1)).solved);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RaterTechniques, testing::ValuesIn(ratingCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A generated puzzle may have several solutions or stay unsolved, but a sound deduction can never
// remove a digit that belongs to a solution. The filling is one, so its digits must survive in
// either case.
TEST(LogicRater, NeverDropsTheFillingsDigitOnGeneratedPuzzles)
{
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        RandomSource random;
        random.seed(seed);
        LayoutGrid layout(8, 8);
        layout.generateLayout(
            50, 2, 9, 1, [](std::uint16_t, std::uint16_t) { return true; }, random);
        const SolutionGrid grid = buildSolution(layout, random);
        const PuzzleFields puzzle = fieldsOf(grid);
        const std::vector<std::uint8_t> digits = digitsOf(grid, puzzle);
        const PuzzleRating rating = ratePuzzle(puzzle, Trial);
        for (std::size_t c = 0; c < digits.size(); ++c)
            ASSERT_TRUE(rating.candidates[c] & digitBit(digits[c])) << "seed " << seed << " cell " << c;
        // If sound deductions leave one digit per cell, no second solution can exist, so the
        // counter must find just one.
        if (rating.solved) {
            EXPECT_EQ(countSolutions(puzzle, digits, 100000).count, 1) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace kelvar
