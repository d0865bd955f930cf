// The restart schedule's budgets and seeds.
#include "generation/LayoutRestarts.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvar {
namespace {

// Indices count from 0, and index 2^k - 2 closes a repeat with the term 2^(k-1): index 2 gives 2,
// index 6 gives 4 and index 14 gives 8.
TEST(LayoutRestarts, LubyTermsDoubleAfterEachRepeatOfTheTermsBefore)
{
    const std::vector<std::uint64_t> expected{1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8,  1,
                                              1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, 16, 1};
    std::vector<std::uint64_t> terms;
    for (std::uint32_t i = 0; i < expected.size(); ++i)
        terms.push_back(lubyTerm(i));
    EXPECT_EQ(terms, expected);
    EXPECT_EQ(lubyTerm((1u << 20) - 2), 1u << 19);
    EXPECT_EQ(lubyTerm(0xFFFFFFFEu), 1u << 31) << "the last index the schedule reaches";
}

TEST(LayoutRestarts, EachRestartTakesTheNextSeedAndTheNextBudget)
{
    // Starting two below the wrap makes the third seed 0, so the schedule must carry on past the
    // largest 32-bit seed.
    RestartSchedule schedule(0xFFFFFFFEu, 25 * 25);
    std::vector<std::uint32_t> seeds;
    std::vector<std::uint64_t> budgets;
    // The restart follows each reading, the last included, hence seven restarts for seven recorded
    // seeds.
    for (int i = 0; i < 7; ++i, schedule.restart()) {
        seeds.push_back(schedule.seed());
        budgets.push_back(schedule.budget());
    }
    const std::uint64_t unit = ReportsPerCell * 625;
    EXPECT_EQ(seeds, (std::vector<std::uint32_t>{0xFFFFFFFEu, 0xFFFFFFFFu, 0, 1, 2, 3, 4}));
    EXPECT_EQ(budgets, (std::vector<std::uint64_t>{unit, unit, 2 * unit, unit, unit, 2 * unit, 4 * unit}));
    EXPECT_EQ(schedule.restarts(), 7u);
}

} // namespace
} // namespace kelvar
