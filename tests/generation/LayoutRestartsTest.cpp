// The restart schedule's budgets and seeds, and the restarted search against plain searches of the
// seeds it went through.
#include "generation/LayoutRestarts.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvar {
namespace {

// Checks the schedule's arithmetic first, then runs whole searches through it. plainSearch()
// supplies the reference: one seed, one attempt, stopped at a chosen report. searchWithRestarts()
// must end exactly where the plain search of its last seed ends, in its cells, its report count
// and the state of the random source. The stuck-seed test relies on properties of particular
// seeds, and asserts them before using them.
TEST(LayoutRestarts, LubyTermsDoubleAfterEachRepeatOfTheTermsBefore)
{
    const std::vector<std::uint64_t> expected{1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8,
                                              1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, 16, 1};
    std::vector<std::uint64_t> terms;
    for (std::uint32_t i = 0; i < expected.size(); ++i)
        terms.push_back(lubyTerm(i));
    EXPECT_EQ(terms, expected);
    // Indices start at 0, and index 2^k - 2 closes a block whose last term is 2^(k-1): index 6
    // gives 4, and here k = 20 gives 2^19.
    EXPECT_EQ(lubyTerm((1u << 20) - 2), 1u << 19);
    EXPECT_EQ(lubyTerm(0xFFFFFFFEu), 1u << 31) << "the last index the schedule reaches";
}

TEST(LayoutRestarts, EachRestartTakesTheNextSeedAndTheNextBudget)
{
    // Starting two below the top of the 32-bit range makes the seed wrap to 0 on the third
    // attempt.
    RestartSchedule schedule(0xFFFFFFFEu, 25 * 25);
    std::vector<std::uint32_t> seeds;
    std::vector<std::uint64_t> budgets;
    // The schedule is read before restart() moves it on, so the seven passes see attempts 0 to 6
    // and leave seven restarts counted.
    for (int i = 0; i < 7; ++i, schedule.restart()) {
        seeds.push_back(schedule.seed());
        budgets.push_back(schedule.budget());
    }
    const std::uint64_t unit = ReportsPerCell * 625;
    EXPECT_EQ(seeds, (std::vector<std::uint32_t>{0xFFFFFFFEu, 0xFFFFFFFFu, 0, 1, 2, 3, 4}));
    EXPECT_EQ(budgets, (std::vector<std::uint64_t>{unit, unit, 2 * unit, unit, unit, 2 * unit, 4 * unit}));
    EXPECT_EQ(schedule.restarts(), 7u);
}

struct PlainSearch {
    bool completed;
    std::uint64_t reports;
    std::vector<std::uint8_t> kinds;
    // The draw that follows the search. Equal values here indicate that two searches consumed the
    // same draws.
    std::uint16_t nextRandom;
};

PlainSearch plainSearch(std::uint32_t seed, std::uint64_t stopAt, const LayoutSettings& s)
{
    LayoutGrid grid(25, 25);
    RandomSource random;
    random.seed(seed);
    std::uint64_t reports = 0;
    // The callback asks for a stop at report number stopAt, so a stopped search has reports equal
    // to stopAt. A stopAt of 1 ends it at the first report.
    const bool completed = grid.generateLayout(s.percentage, s.minFieldSize, s.maxFieldSize, s.noLakes,
                                               [&](std::uint16_t, std::uint16_t) { return ++reports < stopAt; },
                                               random);
    std::vector<std::uint8_t> kinds;
    for (const LayoutCell& cell : grid.cells)
        kinds.push_back(cell.kind);
    return {completed, reports, kinds, random.next()};
}

// At 25 x 25 with the defaults, seeds 15, 16 and 17 stay stuck far beyond their budgets of one,
// one and two units, and seed 18 finishes within one.
TEST(LayoutRestarts, AStuckSearchEndsAsThePlainSearchOfTheFirstSeedThatFinishes)
{
    const LayoutSettings defaults{50, 2, 9, 1};
    const std::uint64_t unit = ReportsPerCell * 625;
    // Four units is more than any of these seeds is granted, so none can finish within its own
    // budget.
    for (std::uint32_t seed : {15u, 16u, 17u})
        ASSERT_FALSE(plainSearch(seed, 4 * unit, defaults).completed) << seed;
    // The largest 64-bit value serves as no limit.
    const PlainSearch finishing = plainSearch(18, ~std::uint64_t{0}, defaults);
    ASSERT_TRUE(finishing.completed);
    // The fourth budget is one unit again (1, 1, 2, 1), so seed 18 must finish within that to be
    // the last attempt.
    ASSERT_LE(finishing.reports, unit);

    LayoutGrid grid(25, 25);
    RandomSource random;
    RestartSchedule schedule(15, grid.cellCount);
    std::uint64_t reports = 0;
    const RestartedSearch search = searchWithRestarts(grid, defaults, schedule, random, [&](std::uint16_t, std::uint16_t) {
        ++reports;
        return true;
    });
    EXPECT_TRUE(search.completed);
    EXPECT_EQ(schedule.seed(), 18u);
    EXPECT_EQ(schedule.restarts(), 3u);
    // The result counts the final attempt alone, while the callback's own counter also includes
    // the 1 + 1 + 2 units spent on seeds 15 to 17.
    EXPECT_EQ(search.reports, finishing.reports);
    EXPECT_EQ(reports, 4 * unit + finishing.reports) << "every report of every attempt goes to progress";
    std::vector<std::uint8_t> kinds;
    for (const LayoutCell& cell : grid.cells)
        kinds.push_back(cell.kind);
    EXPECT_EQ(kinds, finishing.kinds);
    // The abandoned attempts must leave no trace in the random source, or a fill that continues
    // from it would differ from one after a plain search of seed 18.
    EXPECT_EQ(random.next(), finishing.nextRandom);
}

TEST(LayoutRestarts, AStopFromProgressIsNeverFollowedByARestart)
{
    const LayoutSettings defaults{50, 2, 9, 1};
    const std::uint64_t unit = ReportsPerCell * 625;
    // Asked at the budget's last report, the stop still wins.
    for (std::uint64_t stopAt : {std::uint64_t{1}, unit - 1, unit}) {
        LayoutGrid grid(25, 25);
        RandomSource random;
        RestartSchedule schedule(15, grid.cellCount);
        std::uint64_t reports = 0;
        const RestartedSearch search = searchWithRestarts(
            grid, defaults, schedule, random, [&](std::uint16_t, std::uint16_t) { return ++reports < stopAt; });
        EXPECT_FALSE(search.completed) << stopAt;
        EXPECT_EQ(search.reports, stopAt);
        // Still the first seed, so the schedule did not move on even when the stop and the end of
        // the budget fell on the same report.
        EXPECT_EQ(schedule.seed(), 15u) << stopAt;
        EXPECT_EQ(random.next(), plainSearch(15, stopAt, defaults).nextRandom) << stopAt;
    }
}

} // namespace
} // namespace kelvar
