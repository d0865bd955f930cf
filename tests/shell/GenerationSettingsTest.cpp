// The generation settings in the settings key: every value written under its name in the table's
// order, and read back by the rules for a missing, out-of-range or absent key.
#include "shell/GenerationSettings.h"

#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// The stored map shows which values were written and the log shows in which order; neither check
// could do the other's work. Symmetric is missing from both expectations because a new
// GenerationSettings has it off and it was never turned on here.
TEST(GenerationSettings, WritesEveryValueUnderItsNameInTheTablesOrder)
{
    GenerationSettings settings;
    settings.ratio = 70;
    settings.minFieldSize = 3;
    settings.maxFieldSize = 5;
    settings.rows = 12;
    settings.columns = 8;
    settings.noLakes = false;
    settings.level = PuzzleLevel::Medium;
    SettingsValues values;
    CallLog log;
    // The temporary key closes at the end of this statement, which is the first "close key" in the
    // log. Its value stands for one that belongs to someone else and must survive the write.
    RecordingSettingsKey(values, &log).set("Other", 7);
    {
        // The block ends the key's life before the checks, so the closing is in the log by the
        // time it is compared.
        RecordingSettingsKey key(values, &log);
        writeGenerationSettings(settings, key);
    }
    EXPECT_EQ(values, (SettingsValues{{"Column Count", 8},
                                      {"Difficulty", 3},
                                      {"Max Field Size", 5},
                                      {"Min Field Size", 3},
                                      {"No Lakes", 0},
                                      {"Other", 7},
                                      {"Ratio", 70},
                                      {"Row Count", 12}}));
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"set Other", "close key", "set Ratio", "set Min Field Size",
                                        "set Max Field Size", "set Row Count", "set Column Count",
                                        "set No Lakes", "set Difficulty", "close key"}));
}

// Symmetric joins the key only once it is on; from then on it is written either way.
TEST(GenerationSettings, WritesSymmetricOnlyOnceItHasBeenOn)
{
    SettingsValues values;
    // The same settings object and the same values serve all three writes, so the last one starts
    // with both a stored 1 and a setting that was once on.
    GenerationSettings settings;
    {
        RecordingSettingsKey key(values, nullptr);
        writeGenerationSettings(settings, key);
    }
    EXPECT_EQ(values.count("Symmetric"), 0u) << "never on: not written";
    settings.symmetric = true;
    {
        RecordingSettingsKey key(values, nullptr);
        writeGenerationSettings(settings, key);
    }
    EXPECT_EQ(values.at("Symmetric"), 1u);
    settings.symmetric = false;
    {
        RecordingSettingsKey key(values, nullptr);
        writeGenerationSettings(settings, key);
    }
    EXPECT_EQ(values.at("Symmetric"), 0u) << "off again: written as off";
    // A stored 7 reads as on just as 1 does, so the number itself is not checked against a range.
    for (const auto& [stored, expected] : {std::pair{0u, false}, std::pair{1u, true}, std::pair{7u, true}}) {
        SettingsValues read{{"Symmetric", stored}};
        RecordingSettingsKey key(read, nullptr);
        GenerationSettings back;
        // Starting from the opposite of the expected answer makes a read that leaves the setting
        // alone fail.
        back.symmetric = !expected;
        readGenerationSettings(back, &key);
        EXPECT_EQ(back.symmetric, expected) << stored;
    }
    GenerationSettings absent;
    absent.symmetric = true;
    readGenerationSettings(absent, nullptr);
    EXPECT_FALSE(absent.symmetric) << "no key: the default, off";
}

struct StoredCase {
    const char* name;
    SettingsValues values;
    bool noKey;
    // No Lakes is the one setting here whose earlier value shows after a read: with nothing stored
    // it stays as it was, while the others fall back to their defaults.
    bool noLakesBefore;
    GenerationSettings expected;
};

// Rows and columns are left as a new GenerationSettings has them, so an expectation built here
// also demands the default size.
GenerationSettings with(std::uint16_t ratio, std::uint16_t minField, std::uint16_t maxField, bool noLakes,
                        PuzzleLevel level)
{
    GenerationSettings settings;
    settings.ratio = ratio;
    settings.minFieldSize = minField;
    settings.maxFieldSize = maxField;
    settings.noLakes = noLakes;
    settings.level = level;
    return settings;
}

class StoredGenerationSettings : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredGenerationSettings, ReadByTheTablesRules)
{
    const StoredCase& c = GetParam();
    SettingsValues values = c.values;
    RecordingSettingsKey key(values, nullptr);
    // Values left from an earlier opening, which a read must not keep.
    GenerationSettings settings = with(11, 4, 6, c.noLakesBefore, PuzzleLevel::Hard);
    // No case stores a size, so these 20s must give way to the defaults in every one of them.
    settings.rows = settings.columns = 20;
    readGenerationSettings(settings, c.noKey ? nullptr : &key);
    // Comparing row by row along the table names the setting that differs when a case fails.
    for (const SettingRow& row : GenerationSettingRows)
        EXPECT_EQ(settings.value(row.setting), c.expected.value(row.setting)) << row.valueName;
}

// OutOfRange stores a minimum of 10 and a maximum of 1, and each falls back on its own, to 2 and
// 9. A minimum of 6 with a maximum of 4 is different: both are in range, so the minimum stands and
// the maximum is raised to 6. The case names become test names, so they must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredGenerationSettings,
    testing::Values(
        StoredCase{
            "NoKeyGivesTheDefaultsAndKeepsNoLakes", {}, true, false, with(50, 2, 9, false, PuzzleLevel::Any)},
        StoredCase{"EmptyKeyLikewise", {}, false, false, with(50, 2, 9, false, PuzzleLevel::Any)},
        StoredCase{
            "InRange",
            {{"Ratio", 99}, {"Min Field Size", 2}, {"Max Field Size", 9}, {"No Lakes", 5}, {"Difficulty", 4}},
            false,
            false,
            with(99, 2, 9, true, PuzzleLevel::Hard)},
        StoredCase{
            "OutOfRangeGivesTheDefault",
            {{"Ratio", 0}, {"Min Field Size", 10}, {"Max Field Size", 1}, {"No Lakes", 0}, {"Difficulty", 5}},
            false,
            true,
            with(50, 2, 9, false, PuzzleLevel::Any)},
        StoredCase{"MaximumBelowMinimumRisesToIt",
                   {{"Min Field Size", 6}, {"Max Field Size", 4}},
                   false,
                   true,
                   with(50, 6, 6, true, PuzzleLevel::Any)}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
} // namespace kelvar
