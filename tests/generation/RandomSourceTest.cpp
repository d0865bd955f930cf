// The random source must be the ISO C reference generator, draw for draw.
#include "generation/RandomSource.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

TEST(RandomSource, SeedOneGivesTheReferenceSequence)
{
    RandomSource random;
    random.seed(1);
    for (std::uint16_t expected : {16838, 5758, 10113, 17515, 31051})
        EXPECT_EQ(random.next(), expected);
}

TEST(RandomSource, ReseedingRestartsTheSequenceAndLargeSeedsWork)
{
    RandomSource first;
    RandomSource second;
    first.seed(4294967295u);
    second.seed(4294967295u);
    first.next();
    first.seed(4294967295u);
    for (int i = 0; i < 100; ++i) {
        const std::uint16_t value = first.next();
        EXPECT_EQ(value, second.next());
        EXPECT_LE(value, 32767);
    }
}

} // namespace
} // namespace kelvar
