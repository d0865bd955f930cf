// The free choices' ratio test must answer as IEEE double arithmetic does, on every build.
#include "generation/DigitRatio.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace kelvar {
namespace {

// Counts where the rounding of p / (100 - p) and of the product decides: digits equal to the
// exact blocks * p / (100 - p). Found with SSE doubles, where an x87 unit answers otherwise.
TEST(DigitRatio, FollowsDoubleRoundingWhereTheExactAnswerIsATie)
{
    const DigitRatio two(2); // 2/98 rounds below 1/49
    EXPECT_TRUE(two.favoursBlock(1, 49));
    EXPECT_TRUE(two.favoursBlock(2, 98));
    const DigitRatio fifty(50);
    EXPECT_FALSE(fifty.favoursBlock(3, 3));
    EXPECT_TRUE(fifty.favoursBlock(4, 3));
    const DigitRatio thirty(30);
    EXPECT_FALSE(thirty.favoursBlock(3, 7));
    EXPECT_FALSE(DigitRatio(70).favoursBlock(7, 3));
}

TEST(DigitRatio, TheFirstChoiceIsADigitAndEdgesBehaveAsDoubles)
{
    for (std::uint16_t percentage : {0, 1, 50, 99, 100, 150})
        EXPECT_FALSE(DigitRatio(percentage).favoursBlock(0, 0)) << percentage;
    EXPECT_TRUE(DigitRatio(0).favoursBlock(1, 5));
    EXPECT_FALSE(DigitRatio(100).favoursBlock(600, 1));
    EXPECT_TRUE(DigitRatio(150).favoursBlock(0, 1));
    EXPECT_TRUE(DigitRatio(99).favoursBlock(1, 0));
}

#if FLT_EVAL_METHOD == 0
// Where doubles are evaluated as doubles, compare with them directly around every boundary.
TEST(DigitRatio, MatchesDoubleArithmetic)
{
    for (std::uint16_t percentage = 1; percentage <= 99; ++percentage) {
        const DigitRatio ratio(percentage);
        const double quotient = percentage / (100.0 - percentage);
        // Counts of a grid of at most 1024 cells.
        for (std::uint16_t blocks = 0; blocks <= 1024; ++blocks) {
            const int middle = static_cast<int>(blocks * quotient);
            for (int digits = middle > 0 ? middle - 1 : 0; digits <= middle + 1 && digits + blocks <= 1024;
                 ++digits)
                ASSERT_EQ(ratio.favoursBlock(static_cast<std::uint16_t>(digits), blocks),
                          digits > blocks * quotient)
                    << percentage << "% " << digits << " digits " << blocks << " blocks";
        }
    }
}
#endif

} // namespace
} // namespace kelvar
