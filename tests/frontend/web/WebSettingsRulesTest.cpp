// How the page's settings are named and read.
#include "frontend/web/WebSettingsRules.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

TEST(WebSettingsRules, TextsReadAsNumbersOrNotAtAll)
{
    const struct {
        const char* text;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"50", 50},
        {"0", 0},
        {" 7 ", 7},
        {"\t12\t", 12},
        {"007", 7},
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingFromText(c.text), c.value) << '"' << c.text << '"';
}

TEST(WebSettingsRules, WrittenTextsReadBack)
{
    for (const std::uint32_t value : {0u, 1u, 50u, 4294967295u})
        EXPECT_EQ(settingFromText(settingText(value)), value);
}

TEST(WebSettingsRules, ItemsOfTheKey)
{
    EXPECT_EQ(storageItemName("Track Mouse"), "Kelvar/Track Mouse");
    EXPECT_TRUE(isSettingsItem("Kelvar/Ratio"));
    EXPECT_TRUE(isSettingsItem(storageItemName("No Lakes")));
    for (const char* other : {"Kelvar/", "Kelvar", "kelvar/Ratio", "Ratio", "Other/Kelvar/Ratio", ""})
        EXPECT_FALSE(isSettingsItem(other)) << other;
}

TEST(WebSettingsRules, AFailedStorageWriteIsToldOnceWithItsCause)
{
    StorageFailureNote full;
    EXPECT_EQ(full.after(StorageWrite::Stored), std::nullopt);
    EXPECT_EQ(full.after(StorageWrite::Full), "Settings could not be stored: the browser's storage is full");
    EXPECT_EQ(full.after(StorageWrite::Full), std::nullopt);
    EXPECT_EQ(full.after(StorageWrite::Refused), std::nullopt);

    StorageFailureNote refused;
    EXPECT_EQ(refused.after(StorageWrite::Refused), "Settings could not be stored: the browser refused them");
}

} // namespace
} // namespace kelvar
