// Single values of the settings key: whatever type and length a value has, it reads the same
// every time, and what is written is a 4-byte number.
#include "shell/RegistryValues.h"

#include "platform/recording/RecordingServices.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Puts raw bytes under a value name in a recording store, opens the key and checks what the
// registry helpers make of them. Reads of zero to four bytes count as a number, while five bytes
// or no value at all give the caller's default or no number. Writes go the other way, through a
// key created for writing, and are read back from the store.
struct StoredBool {
    const char* name;
    std::optional<std::vector<std::uint8_t>> data; // none: no such value
    bool defaultValue;
    bool expected;
};

void PrintTo(const StoredBool& c, std::ostream* out)
{
    *out << c.name;
}

class ReadRegistryBool : public testing::TestWithParam<StoredBool> {};

TEST_P(ReadRegistryBool, GivesNonzeroDataAsTrueAndTheDefaultWhenUnreadable)
{
    RecordingSettingsStore store;
    // The key exists even when a case has no data, so those cases test an absent value, not an
    // absent key.
    store.key.emplace();
    if (GetParam().data)
        (*store.key)["Value"] = *GetParam().data;
    const std::unique_ptr<SettingsKey> key = store.openForReading();

    // Repeated readings would differ if bytes left from an earlier one leaked into a short value.
    for (int reading = 0; reading < 3; ++reading)
        EXPECT_EQ(readRegistryBool(*key, "Value", GetParam().defaultValue), GetParam().expected);
    for (const QueryBuffer& handed : store.handedBuffers)
        EXPECT_EQ(handed, (QueryBuffer{0, 0, 0, 0})) << "every query starts from a zeroed buffer";
}

// Readable data always contradicts the default, so returning the default by mistake fails. Empty
// data reads as 0, hence false despite a default of true. Five-byte data contradicts it too, so
// using its first four bytes would fail.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadRegistryBool,
    testing::Values(StoredBool{"MissingGivesDefaultTrue", std::nullopt, true, true},
                    StoredBool{"MissingGivesDefaultFalse", std::nullopt, false, false},
                    StoredBool{"DwordOne", std::vector<std::uint8_t>{1, 0, 0, 0}, false, true},
                    StoredBool{"DwordZero", std::vector<std::uint8_t>{0, 0, 0, 0}, true, false},
                    StoredBool{"HighByteOnly", std::vector<std::uint8_t>{0, 0, 0, 1}, false, true},
                    StoredBool{"StringOne", std::vector<std::uint8_t>{'1', 0}, false, true},
                    StoredBool{"OneZeroByte", std::vector<std::uint8_t>{0}, true, false},
                    StoredBool{"OneByteOne", std::vector<std::uint8_t>{1}, false, true},
                    StoredBool{"EmptyData", std::vector<std::uint8_t>{}, true, false},
                    StoredBool{"LongerThanFourBytes", std::vector<std::uint8_t>{1, 0, 0, 0, 0}, false, false},
                    StoredBool{"LongerThanFourBytesDefaultTrue", std::vector<std::uint8_t>{0, 0, 0, 0, 0},
                               true, true}),
    CaseName());

TEST(ReadRegistryNumber, ReadsLittleEndianWithShortValuesPaddedByZeros)
{
    RecordingSettingsStore store;
    // The lowest byte comes first: 0x19 + 0x01 * 256 = 0x119. The single byte 7 is read as 7, 0,
    // 0, 0.
    store.key = SettingsValues{{"Dword", {0x19, 0x01, 0, 0}}, {"Short", {7}}, {"Long", {1, 2, 3, 4, 5}}};
    const std::unique_ptr<SettingsKey> key = store.openForReading();

    EXPECT_EQ(readRegistryNumber(*key, "Dword"), 0x119u);
    EXPECT_EQ(readRegistryNumber(*key, "Short"), 7u);
    EXPECT_EQ(readRegistryNumber(*key, "Long"), std::nullopt);
    EXPECT_EQ(readRegistryNumber(*key, "Missing"), std::nullopt);
}

TEST(WriteRegistryBool, StoresOneOrZeroAsADword)
{
    RecordingSettingsStore store;
    // No key is set up beforehand, unlike in the reading tests.
    const std::unique_ptr<SettingsKey> key = store.createForWriting();
    writeRegistryBool(*key, "On", true);
    writeRegistryBool(*key, "Off", false);

    EXPECT_EQ(store.dword("On"), 1u);
    EXPECT_EQ(store.dword("Off"), 0u);
}

} // namespace
} // namespace kelvar
