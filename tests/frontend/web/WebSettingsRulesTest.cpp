// How the page's settings are named.
#include "frontend/web/WebSettingsRules.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Items live under one prefix in a storage area that other keys may share, so a name has to be
// recognised as well as built.
TEST(WebSettingsRules, ItemsOfTheKey)
{
    EXPECT_EQ(storageItemName("Track Mouse"), "Kelvar/Track Mouse");
    EXPECT_TRUE(isSettingsItem("Kelvar/Ratio"));
    EXPECT_TRUE(isSettingsItem(storageItemName("No Lakes")));
    // The prefix is case-sensitive, has to stand at the very start, and needs a name after its
    // slash, so "Kelvar/" alone does not count.
    for (const char* other : {"Kelvar/", "Kelvar", "kelvar/Ratio", "Ratio", "Other/Kelvar/Ratio", ""})
        EXPECT_FALSE(isSettingsItem(other)) << other;
}

TEST(WebSettingsRules, AFailedStorageWriteIsToldOnceWithItsCause)
{
    StorageFailureNote full;
    EXPECT_EQ(full.after(StorageWrite::Stored), std::nullopt);
    EXPECT_EQ(full.after(StorageWrite::Full), "Settings could not be stored: the browser's storage is full");
    // The note keeps state: once it has spoken, a later failure gives nothing, even when the cause
    // changes from Full to Refused.
    EXPECT_EQ(full.after(StorageWrite::Full), std::nullopt);
    EXPECT_EQ(full.after(StorageWrite::Refused), std::nullopt);

    // A fresh note, because full has already spoken.
    StorageFailureNote refused;
    EXPECT_EQ(refused.after(StorageWrite::Refused), "Settings could not be stored: the browser refused them");
}

} // namespace
} // namespace kelvar
