// The switches in the settings key: a value reads as true when nonzero and gives the default when
// it cannot be read; what is written is 1 or 0.
#include "shell/SettingValues.h"

#include "tests/shell/ShellTestSupport.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

struct StoredBool {
    const char* name;
    std::optional<std::uint32_t> value; // none: the store has no value it can read
    bool defaultValue;
    bool expected;
};

void PrintTo(const StoredBool& c, std::ostream* out)
{
    *out << c.name;
}

class ReadSettingBool : public testing::TestWithParam<StoredBool> {};

TEST_P(ReadSettingBool, GivesNonzeroAsTrueAndTheDefaultWhenUnreadable)
{
    RecordingSettingsStore store;
    store.key.emplace();
    if (GetParam().value)
        (*store.key)["Value"] = *GetParam().value;
    const std::unique_ptr<SettingsKey> key = store.openForReading();
    EXPECT_EQ(readSettingBool(*key, "Value", GetParam().defaultValue), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ReadSettingBool,
                         testing::Values(StoredBool{"MissingGivesDefaultTrue", std::nullopt, true, true},
                                         StoredBool{"MissingGivesDefaultFalse", std::nullopt, false, false},
                                         StoredBool{"One", 1, false, true},
                                         StoredBool{"Zero", 0, true, false},
                                         StoredBool{"HighBitOnly", 0x80000000u, false, true}),
                         CaseName());

TEST(WriteSettingBool, StoresOneOrZero)
{
    RecordingSettingsStore store;
    const std::unique_ptr<SettingsKey> key = store.createForWriting();
    writeSettingBool(*key, "On", true);
    writeSettingBool(*key, "Off", false);

    EXPECT_EQ(store.dword("On"), 1u);
    EXPECT_EQ(store.dword("Off"), 0u);
}

} // namespace
} // namespace kelvar
