// A stored setting's text as the key file and the page's storage read it.
#include "platform/text/SettingText.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Blanks are spaces and tabs only, so a line end on either side refuses the text. Leading zeros
// are accepted. 4294967296 is one above the largest value and must be refused, not wrapped to 0;
// the text of twenty nines does not fit even 64 bits, so a range check made only after reading
// into such a number would come too late.
TEST(SettingText, ReadsOnlyDecimalDigitsThatFit32BitsWithBlanksAround)
{
    const struct {
        const char* text;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"50", 50},
        {"0", 0},
        {"007", 7},
        {"4294967295", 4294967295u},
        {" 5", 5},
        {"5 ", 5},
        {"\t12\t", 12},
        {"\t 5 \t", 5},
        {"4294967296", std::nullopt},
        {" 4294967296 ", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" \t ", std::nullopt},
        {"yes", std::nullopt},
        {"true", std::nullopt},
        {"50abc", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"0x32", std::nullopt},
        {"1e3", std::nullopt},
        {"1.5", std::nullopt},
        {"5 5", std::nullopt},
        {"5\n", std::nullopt},
        {"\r5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingFromText(c.text), c.value) << '"' << c.text << '"';
}

TEST(SettingText, WrittenTextsReadBack)
{
    // Both ends of the 32-bit range are among the values.
    for (const std::uint32_t value : {0u, 1u, 50u, 4294967295u})
        EXPECT_EQ(settingFromText(settingText(value)), value);
}

} // namespace
} // namespace kelvar
