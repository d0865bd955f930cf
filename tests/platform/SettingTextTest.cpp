// A stored setting's text as the key file and the page's storage read it.
#include "platform/text/SettingText.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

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
    for (const std::uint32_t value : {0u, 1u, 50u, 4294967295u})
        EXPECT_EQ(settingFromText(settingText(value)), value);
}

TEST(SettingText, Utf8IsWellFormedUtf8Only)
{
    for (const std::string_view text : {"", "plain", "Gr\xC3\xBCn", "\xE2\x82\xAC", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(isUtf8(text)) << text;
    for (const std::string_view text :
         {"Gr\xFCn", "\xC3", "\xE2\x82", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
          "\x80", "\xC3\x28", "\xF5\x80\x80\x80"})
        EXPECT_FALSE(isUtf8(text)) << testing::PrintToString(std::string(text));
}

} // namespace
} // namespace kelvar
