// The plain decimal numbers of game files, puzzle codes and the tool's options.
#include "platform/text/DecimalNumber.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

TEST(DecimalNumber, ReadsOnlyPlainDigitsWithinTheBounds)
{
    const struct {
        const char* text;
        std::uint64_t low;
        std::uint64_t high;
        std::optional<std::uint64_t> value;
    } cases[] = {
        {"0", 0, 9, 0},
        {"007", 0, 9, 7},
        {"4294967295", 0, 4294967295u, 4294967295u},
        {"4294967296", 0, 4294967295u, std::nullopt},
        // Ten digits at most, so that no value wraps before the bound is checked.
        {"99999999999", 0, UINT64_MAX, std::nullopt},
        {"9999999999", 0, UINT64_MAX, 9999999999u},
        {"1", 2, 25, std::nullopt},
        {"26", 2, 25, std::nullopt},
        {"25", 2, 25, 25},
        {"", 0, 9, std::nullopt},
        {" 5", 0, 9, std::nullopt},
        {"5 ", 0, 9, std::nullopt},
        {"+5", 0, 9, std::nullopt},
        {"-0", 0, 9, std::nullopt},
        {"5x", 0, 9, std::nullopt},
        {"\xd9\xa5", 0, 9, std::nullopt}, // an Arabic-Indic five
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalNumber(c.text, c.low, c.high), c.value) << '"' << c.text << '"';
}

} // namespace
} // namespace kelvar
