// How the page's settings are named.
#include "frontend/web/WebSettingsRules.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

TEST(WebSettingsRules, ItemsOfTheKey)
{
    EXPECT_EQ(storageItemName("Track Mouse"), "Kelvar/Track Mouse");
    EXPECT_TRUE(isSettingsItem("Kelvar/Ratio"));
    EXPECT_TRUE(isSettingsItem(storageItemName("No Lakes")));
    for (const char* other : {"Kelvar/", "Kelvar", "kelvar/Ratio", "Ratio", "Other/Kelvar/Ratio", ""})
        EXPECT_FALSE(isSettingsItem(other)) << other;
}

} // namespace
} // namespace kelvar
