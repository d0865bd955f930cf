// What every layout run guarantees, and the sharp cases of the layout search.
#include "GenerationTables.h"
#include "LayoutTestGrids.h"

#include "generation/PuzzleJob.h"

#include <gtest/gtest.h>

#include <utility>

namespace kelvar {
namespace {

using Calls = std::vector<std::pair<std::uint16_t, std::uint16_t>>;

// Runs a layout search from a seed, recording the callback's arguments; stopAt 0 never stops.
LayoutGrid generate(const GenerationCase& g, std::uint32_t seed, Calls* calls = nullptr,
                    std::size_t stopAt = 0, bool* result = nullptr)
{
    // The source is local and seeded here, so a run depends on the settings and the seed alone.
    RandomSource random;
    random.seed(seed);
    LayoutGrid grid(g.rows, g.columns);
    Calls ignored;
    // The log is kept even when the caller wants none, because its size is what stopAt is compared
    // with. A list passed in should be empty, or its old entries count as calls.
    Calls& log = calls ? *calls : ignored;
    const bool finished = grid.generateLayout(
        g.ratio, g.minField, g.maxField, g.noLakes,
        [&](std::uint16_t digits, std::uint16_t blocks) {
            // Logged before the answer is given, so the stopping call is in the list too: with
            // stopAt 2 the sizes are 1 and then 2, and the second call returns false.
            log.emplace_back(digits, blocks);
            return stopAt == 0 || log.size() < stopAt;
        },
        random);
    if (result)
        *result = finished;
    return grid;
}

// The lengths of the maximal digit runs of a line.
std::vector<int> fieldLengths(const LayoutGrid& grid, int start, int step, int count)
{
    // A row starts at r * columns with step 1, a column at c with step columns. Digit, digit,
    // block, digit gives the lengths 2 and 1.
    std::vector<int> lengths;
    int run = 0;
    // The extra turn at i == count closes a run that reaches the end of the line; the test of i
    // comes first, so no cell is read there.
    for (int i = 0; i <= count; ++i) {
        if (i < count && grid.cells[start + i * step].kind == LayoutDigit) {
            ++run;
            continue;
        }
        // A block after a block ends no run and must not add a length of 0.
        if (run > 0)
            lengths.push_back(run);
        run = 0;
    }
    return lengths;
}

bool digitsConnected(const LayoutGrid& layout)
{
    // Works on a copy, so the layout under test stays as it was. The digit count is copied along
    // because the comparison below needs it.
    LayoutGrid grid(layout.rows, layout.columns);
    grid.cells = layout.cells;
    grid.digitCount = layout.digitCount;
    for (std::uint16_t i = 0; i < grid.cellCount; ++i)
        if (grid.cells[i].kind == LayoutDigit) {
            // One start is enough: if the first digit reaches all the others, they reach one
            // another through it. With 6 columns, index 14 is row 2, column 2.
            std::uint16_t reached = 0;
            grid.countReachableDigits(i / grid.columns, i % grid.columns, reached);
            return reached == grid.digitCount;
        }
    // A layout of blocks alone has no digits to separate and counts as connected.
    return true;
}

// Every cell decided, the counts right, every field within its sizes, and with No Lakes one region.
void expectKeepsEveryRule(const LayoutGrid& grid, int minField, int maxField, bool noLakes)
{
    EXPECT_EQ(grid.choiceStack, nullptr);
    int digits = 0;
    for (const LayoutCell& cell : grid.cells) {
        ASSERT_NE(cell.kind, Undecided);
        digits += cell.kind == LayoutDigit;
    }
    EXPECT_EQ(grid.digitCount, digits);
    EXPECT_EQ(grid.digitCount + grid.blockCount, grid.cellCount);
    std::vector<int> lengths;
    for (int r = 0; r < grid.rows; ++r)
        for (int length : fieldLengths(grid, r * grid.columns, 1, grid.columns))
            lengths.push_back(length);
    for (int c = 0; c < grid.columns; ++c)
        for (int length : fieldLengths(grid, c, grid.columns, grid.rows))
            lengths.push_back(length);
    for (int length : lengths) {
        EXPECT_GE(length, minField);
        EXPECT_LE(length, maxField);
    }
    if (noLakes) {
        EXPECT_TRUE(digitsConnected(grid));
    }
}

TEST(GenerateLayout, CompletedLayoutsKeepEveryRule)
{
    for (const GenerationCase& g : generationTable())
        for (std::uint32_t seed : g.seeds) {
            SCOPED_TRACE(describe(g) + " seed " + std::to_string(seed));
            bool result = false;
            const LayoutGrid grid = generate(g, seed, nullptr, 0, &result);
            EXPECT_TRUE(result);
            expectKeepsEveryRule(grid, g.minField, g.maxField, g.noLakes != 0);
        }
}

TEST(SymmetricLayout, IsTheSameUnderAHalfTurnAndKeepsEveryRule)
{
    struct Size {
        std::uint16_t rows;
        std::uint16_t columns;
    };
    // Odd by odd has a middle cell that is its own partner; odd by even and even by even have none.
    constexpr Size sizes[] = {{2, 2},   {5, 5},   {6, 9},   {8, 8},  {11, 11},
                              {10, 15}, {15, 15}, {20, 20}, {25, 25}};
    for (const Size size : sizes)
        for (const std::uint8_t noLakes : {0, 1})
            for (std::uint32_t seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(std::to_string(size.rows) + "x" + std::to_string(size.columns) + " noLakes " +
                             std::to_string(noLakes) + " seed " + std::to_string(seed));
                PuzzleRequest request;
                request.rows = size.rows;
                request.columns = size.columns;
                request.layout = {50, 2, 9, noLakes, true};
                request.seed = seed;
                PuzzleJob job(request);
                ASSERT_EQ(finishJob(job), JobState::Made);
                const LayoutGrid& grid = job.layout();
                expectKeepsEveryRule(grid, 2, 9, noLakes != 0);
                for (int i = 0; i < grid.cellCount; ++i)
                    ASSERT_EQ(grid.cells[i].kind, grid.cells[grid.cellCount - 1 - i].kind) << "cell " << i;
            }
}

TEST(GenerateLayout, IsReproducibleFromItsSeedAndUntouchedByAnAgreeingCallback)
{
    // The second entry of the table, 10 x 10 with No Lakes and eight seeds; reordering the table
    // changes what this test covers.
    const GenerationCase g = generationTable()[1];
    for (std::uint32_t seed : g.seeds) {
        Calls first;
        const LayoutGrid a = generate(g, seed, &first);
        Calls second;
        const LayoutGrid b = generate(g, seed, &second);
        EXPECT_EQ(drawing(a), drawing(b));
        EXPECT_EQ(first, second);
        RandomSource random;
        random.seed(seed);
        LayoutGrid silent(g.rows, g.columns);
        EXPECT_TRUE(silent.generateLayout(g.ratio, g.minField, g.maxField, g.noLakes, nullptr, random));
        EXPECT_EQ(drawing(silent), drawing(a));
        // An equal backtrack count shows that the search went as far astray as before, which equal
        // drawings alone would not.
        EXPECT_EQ(silent.backtrackCount, a.backtrackCount);
    }
}

TEST(GenerateLayout, TheFirstFreeChoiceIsADigit)
{
    // In a grid of two rows any first choice forces the cell beside it across the other row,
    // so the first callback comes right after the first free choice and reports its kind.
    for (std::uint16_t ratio : {1, 10, 50, 99})
        for (std::uint32_t seed : {1u, 2u, 3u, 4000000000u}) {
            Calls calls;
            // Starts as the opposite of what is expected, so the check below fails if the result
            // is not written.
            bool result = true;
            generate({2, 6, ratio, 2, 9, 0, {}}, seed, &calls, 1, &result);
            ASSERT_EQ(calls.size(), 1u);
            // One digit and no block: the forced cell is not yet counted when the callback is
            // told.
            EXPECT_EQ(calls[0], std::make_pair(std::uint16_t{1}, std::uint16_t{0})) << "ratio " << ratio;
            EXPECT_FALSE(result);
        }
}

TEST(GenerateLayout, TwoByTwoWithFieldsOfTwoIsAllDigits)
{
    // The first free choice is a digit even at ratio 1. With fields of exactly two, that digit
    // needs its neighbours in row and column, and they need the fourth cell.
    for (std::uint16_t ratio : {1, 30, 50, 99})
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            bool result = false;
            const LayoutGrid grid = generate({2, 2, ratio, 2, 2, 1, {}}, seed, nullptr, 0, &result);
            EXPECT_TRUE(result);
            EXPECT_EQ(drawing(grid), (std::vector<std::string>{"00", "00"}));
        }
}

TEST(GenerateLayout, FiveByEightWithFieldsOfSixIsAllBlocks)
{
    // A column has 5 cells and the shortest field 6, so no digit fits anywhere, whatever the ratio
    // or the first choice; all 5 * 8 = 40 cells become blocks.
    for (std::uint8_t noLakes : {0, 1})
        for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
            bool result = false;
            const LayoutGrid grid = generate({5, 8, 50, 6, 9, noLakes, {}}, seed, nullptr, 0, &result);
            EXPECT_TRUE(result);
            EXPECT_EQ(grid.blockCount, 40);
            EXPECT_EQ(grid.digitCount, 0);
        }
}

TEST(GenerateLayout, AStopLeavesTheCountsOfTheStoppingCall)
{
    // Without No Lakes nothing runs after the stop, so the grid holds what the call was told.
    const GenerationCase g{10, 10, 50, 2, 9, 0, {}};
    // Each stop must come before the search ends by itself; the check of calls.size() fails if the
    // run has fewer calls.
    for (std::size_t stopAt : {1u, 2u, 7u, 20u}) {
        Calls calls;
        bool result = true;
        const LayoutGrid grid = generate(g, 5, &calls, stopAt, &result);
        EXPECT_FALSE(result);
        ASSERT_EQ(calls.size(), stopAt);
        EXPECT_EQ(grid.digitCount, calls.back().first);
        EXPECT_EQ(grid.blockCount, calls.back().second);
        int undecided = 0;
        for (const LayoutCell& cell : grid.cells)
            undecided += cell.kind == Undecided;
        // Of the 100 cells, those in neither count must still be undecided, so cells and counts
        // agree in the middle of a search as well.
        EXPECT_EQ(undecided, grid.cellCount - grid.digitCount - grid.blockCount);
        EXPECT_EQ(grid.choiceStack, nullptr);
    }
}

TEST(GenerateLayout, CallsBackForForcedCellsOnly)
{
    // Which calls come, and with which counts, is compared call by call against the literal
    // search in SearchIdentityTest; here the count of a known run.
    Calls calls;
    generate({6, 6, 50, 2, 9, 1, {}}, 1, &calls);
    // Tied to the exact sequence of draws and choices for seed 1, so a change in either can alter
    // this number even if the layouts still keep the rules.
    EXPECT_EQ(calls.size(), 24u);
}

TEST(GenerateLayout, AnEmptyGridHasNothingToDecide)
{
    RandomSource random;
    random.seed(1);
    LayoutGrid grid(0, 5);
    EXPECT_TRUE(grid.generateLayout(50, 2, 9, 1, nullptr, random));
    // This is the first value the source gives after seed 1; a single draw by the search would
    // have moved it on.
    EXPECT_EQ(random.next(), 16838); // no draw was taken
}

TEST(GenerateLayout, RefusesGridsWiderThanItsRows)
{
    RandomSource random;
    LayoutGrid grid(2, 33);
    // The refusal is an exception because a false result already means that the callback stopped
    // the search.
    EXPECT_THROW(grid.generateLayout(50, 2, 9, 1, nullptr, random), std::length_error);
}

} // namespace
} // namespace kelvar
