// The fast searches against the literal ones: over a fixed table of seeds and settings, both must
// make the same layout with the same callback calls and backtracks, and the same solutions, and
// leave the random source in the same state.
#include "GenerationCase.h"
#include "LayoutTestGrids.h"
#include "LiteralLayout.h"
#include "LiteralSolution.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kelvar {
namespace {

using Generate =
    std::function<bool(LayoutGrid&, const GenerationCase&, const ProgressCallback&, RandomSource&)>;

struct LayoutRun {
    LayoutGrid layout;
    bool result;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> calls;
};

LayoutRun runLayout(const GenerationCase& s, std::uint32_t seed, RandomSource& random,
                    const Generate& generate)
{
    random.seed(seed);
    LayoutRun run{LayoutGrid(s.rows, s.columns), false, {}};
    const ProgressCallback progress = [&](std::uint16_t digits, std::uint16_t blocks) {
        run.calls.emplace_back(digits, blocks);
        return s.stopAfter == 0 || run.calls.size() < s.stopAfter;
    };
    run.result = generate(run.layout, s, progress, random);
    return run;
}

std::vector<std::uint8_t> kinds(const LayoutGrid& layout)
{
    std::vector<std::uint8_t> result;
    for (const LayoutCell& cell : layout.cells)
        result.push_back(cell.kind);
    return result;
}

// Everything of a solution cell that its kind gives meaning to.
std::vector<int> contents(const SolutionGrid& grid)
{
    std::vector<int> result;
    for (const SolutionCell& cell : grid.cells) {
        result.push_back(cell.kind);
        if (cell.kind == SolutionDigit)
            result.insert(result.end(), {cell.digit, static_cast<int>(cell.horzClue - grid.cells.data()),
                                         static_cast<int>(cell.vertClue - grid.cells.data())});
        else
            result.insert(result.end(), {cell.horzSum, cell.vertSum, cell.horzLength, cell.vertLength,
                                         cell.horzFree, cell.vertFree});
    }
    return result;
}

// The next draws tell whether two sources stand at the same place in the sequence.
std::array<std::uint16_t, 4> nextDraws(RandomSource& random)
{
    return {random.next(), random.next(), random.next(), random.next()};
}

void expectSameRuns(const GenerationCase& s)
{
    const Generate literalGenerate = [](LayoutGrid& g, const GenerationCase& t, const ProgressCallback& p,
                                        RandomSource& r) {
        return literal::generateLayout(g, t.ratio, t.minField, t.maxField, t.noLakes, p, r);
    };
    const Generate fastGenerate = [](LayoutGrid& g, const GenerationCase& t, const ProgressCallback& p,
                                     RandomSource& r) {
        return g.generateLayout(t.ratio, t.minField, t.maxField, t.noLakes, p, r);
    };
    for (std::uint32_t seed : s.seeds) {
        SCOPED_TRACE(describe(s) + " seed " + std::to_string(seed));
        RandomSource literalRandom;
        RandomSource fastRandom;
        const LayoutRun expected = runLayout(s, seed, literalRandom, literalGenerate);
        const LayoutRun actual = runLayout(s, seed, fastRandom, fastGenerate);
        ASSERT_EQ(kinds(actual.layout), kinds(expected.layout));
        ASSERT_EQ(actual.result, expected.result);
        ASSERT_EQ(actual.calls, expected.calls);
        ASSERT_EQ(actual.layout.backtrackCount, expected.layout.backtrackCount);
        ASSERT_EQ(actual.layout.digitCount, expected.layout.digitCount);
        ASSERT_EQ(actual.layout.blockCount, expected.layout.blockCount);
        ASSERT_EQ(actual.layout.choiceStack, nullptr);

        // Two fills in a row, as Fill Again continues the sequence; the fast side fills the fast
        // layout, which is the literal one.
        for (int fill = 0; fill < 2; ++fill) {
            const SolutionGrid expectedSolution = literal::buildSolution(expected.layout, literalRandom);
            const SolutionGrid actualSolution = buildSolution(actual.layout, fastRandom);
            ASSERT_EQ(contents(actualSolution), contents(expectedSolution)) << "fill " << fill;
            ASSERT_EQ(actualSolution.restartCount, expectedSolution.restartCount) << "fill " << fill;
            ASSERT_EQ(actualSolution.choiceStack, nullptr);
        }
        ASSERT_EQ(nextDraws(fastRandom), nextDraws(literalRandom));
    }
}

class SearchIdentity : public testing::TestWithParam<GenerationCase> {};

TEST_P(SearchIdentity, FastSearchesMatchTheLiteralOnes)
{
    expectSameRuns(GetParam());
}

// Seeds chosen once so that the literal searches finish quickly, also under sanitizers and Wine.
const GenerationCase identityTable[] = {
    {6, 6, 50, 2, 9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {10, 10, 50, 2, 9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {10, 10, 50, 2, 9, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
    {10, 10, 30, 2, 5, 1, {1, 2, 3, 4, 5, 6, 7, 11, 16}},
    {10, 10, 80, 3, 9, 0, {1, 2, 3, 4, 5, 6, 25, 28, 30}},
    {4, 5, 70, 2, 3, 1, {4000000000u, 1, 2, 3, 4, 5, 6}},
    {7, 7, 50, 2, 9, 1, {9, 1, 2, 3, 4}, 5},
    {7, 7, 50, 2, 9, 0, {1, 2, 3}, 1},
    {12, 15, 60, 2, 6, 1, {1, 2, 4, 5, 8, 22}},
    {15, 12, 40, 3, 7, 0, {1, 2, 3, 4, 5}},
    {18, 18, 60, 4, 7, 1, {13, 24, 28}},
    {25, 25, 50, 2, 9, 1, {1, 2, 5}},
    {25, 25, 50, 2, 9, 0, {1, 2}},
    {25, 25, 70, 2, 9, 1, {1, 2}},
    {25, 25, 50, 2, 9, 1, {1, 2}, 40},
    {9, 9, 99, 2, 9, 0, {1, 2}},
    {5, 8, 50, 6, 9, 1, {1, 2}},
    {2, 2, 10, 2, 2, 1, {1, 2, 3}},
    {2, 25, 50, 2, 4, 1, {1, 2, 3}},
    // The longest lines, both ways round, and fields of one cell against fields up to nine.
    {32, 32, 50, 2, 9, 1, {1, 4}},
    {32, 32, 80, 3, 9, 0, {2, 3}},
    {2, 32, 50, 2, 9, 1, {1, 2}},
    {32, 25, 40, 2, 9, 1, {1, 2}},
    {32, 2, 50, 1, 9, 0, {1, 2}},
    {25, 32, 50, 1, 9, 1, {3, 9}},
    {10, 10, 50, 1, 9, 1, {1, 3}},
    {10, 10, 50, 1, 9, 0, {1, 2}},
    {12, 12, 60, 1, 2, 0, {1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Table, SearchIdentity, testing::ValuesIn(identityTable));

// Dense layouts whose fills backtrack a good deal, each filled from fill seeds chosen once.
TEST(FillerIdentity, FastFillerMatchesTheLiteralOneWhereItBacktracks)
{
    const struct {
        std::uint32_t layoutSeed;
        std::vector<std::uint32_t> fillSeeds;
    } dense[] = {{28, {6, 7, 8, 9, 10, 13, 14, 19, 20, 22}}, {30, {1, 11, 12, 14}}};
    for (const auto& d : dense) {
        RandomSource random;
        random.seed(d.layoutSeed);
        LayoutGrid layout(10, 10);
        layout.generateLayout(80, 3, 9, 0, nullptr, random);
        for (std::uint32_t fillSeed : d.fillSeeds) {
            SCOPED_TRACE("layout seed " + std::to_string(d.layoutSeed) + " fill seed " +
                         std::to_string(fillSeed));
            RandomSource literalRandom;
            RandomSource fastRandom;
            literalRandom.seed(fillSeed);
            fastRandom.seed(fillSeed);
            const SolutionGrid expected = literal::buildSolution(layout, literalRandom);
            const SolutionGrid actual = buildSolution(layout, fastRandom);
            ASSERT_EQ(contents(actual), contents(expected));
            ASSERT_EQ(nextDraws(fastRandom), nextDraws(literalRandom));
        }
    }
}

// Fills that reach the backtrack budget and start afresh, with lists of 62, 79 and 576 hard cells
// (the search keeps up to 64, up to 128 and more in words of its own sizes): the 8 x 8 one twice,
// the 9 x 9 ones (two in a row, as Fill Again makes them) 4 and 3 times, the 26 x 26 one twice.
TEST(FillerIdentity, FastFillerMatchesTheLiteralOneWhereItStartsAfresh)
{
    struct Restarting {
        const char* name;
        LayoutGrid layout;
        RandomSource random;
        int fills;
    };
    Restarting cases[] = {{"8x8 ratio 99 seed 50", LayoutGrid(8, 8), RandomSource(), 1},
                          {"9x9 ratio 99 seed 4", LayoutGrid(9, 9), RandomSource(), 2},
                          {"nine squares seed 1", nineSquaresGrid(), RandomSource(), 1}};
    cases[0].random.seed(50);
    cases[0].layout.generateLayout(99, 2, 9, 0, nullptr, cases[0].random);
    cases[1].random.seed(4);
    cases[1].layout.generateLayout(99, 2, 9, 0, nullptr, cases[1].random);
    cases[2].random.seed(1);
    for (Restarting& c : cases) {
        RandomSource literalRandom = c.random;
        RandomSource fastRandom = c.random;
        std::uint32_t restarts = 0;
        for (int fill = 0; fill < c.fills; ++fill) {
            SCOPED_TRACE(std::string(c.name) + " fill " + std::to_string(fill));
            const SolutionGrid expected = literal::buildSolution(c.layout, literalRandom);
            const SolutionGrid actual = buildSolution(c.layout, fastRandom);
            ASSERT_EQ(contents(actual), contents(expected));
            ASSERT_EQ(actual.restartCount, expected.restartCount);
            ASSERT_EQ(actual.choiceStack, nullptr);
            restarts += actual.restartCount;
        }
        EXPECT_GT(restarts, 0u) << c.name;
        ASSERT_EQ(nextDraws(fastRandom), nextDraws(literalRandom)) << c.name;
    }
}

} // namespace
} // namespace kelvar
