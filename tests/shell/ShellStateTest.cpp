// The shell state as the program starts: the generation settings at their defaults, nothing
// running, no puzzle yet.
#include "shell/ShellState.h"

#include "tests/shell/ShellFakes.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

TEST(ShellState, StartsWithDefaultSettingsWithinTheirRangesAndNothingRunning)
{
    ShellFakes fakes;
    const ShellState state(fakes.services);

    EXPECT_EQ(state.app.currentBoard, nullptr);
    EXPECT_EQ(state.dialogFlags, 0);
    EXPECT_EQ(state.progressMark, 0);
    EXPECT_FALSE(state.status.menuHelp.has_value());
    EXPECT_EQ(state.status.rest, "Ready");
    EXPECT_TRUE(state.settings.noLakes);

    for (const SettingRow& row : GenerationSettingRows) {
        SCOPED_TRACE(row.valueName);
        EXPECT_EQ(state.settings.value(row.setting), row.defaultValue);
        EXPECT_LE(row.minimum, row.defaultValue);
        EXPECT_LE(row.defaultValue, row.maximum);
    }
    EXPECT_LE(state.settings.minFieldSize, state.settings.maxFieldSize);
}

} // namespace
} // namespace kelvar
