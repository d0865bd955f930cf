// The shell state as the program starts: the generation settings at their defaults, nothing
// running, no puzzle yet.
#include "shell/ShellState.h"

#include "tests/shell/ShellFakes.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Constructs the state over fresh fakes and calls nothing on it, so each value checked comes from
// construction alone.
TEST(ShellState, StartsWithDefaultSettingsWithinTheirRangesAndNothingRunning)
{
    ShellFakes fakes;
    const ShellState state(fakes.services);

    EXPECT_EQ(state.app.currentBoard, nullptr);
    EXPECT_EQ(state.dialogFlags, 0);
    EXPECT_EQ(state.progressMark, 0);
    EXPECT_TRUE(state.statusText.empty());
    EXPECT_TRUE(state.settings.noLakes);

    // Listed in slot order, because the loop pairs entry i with slot i; moving a slot without
    // moving its label here fails the controlId + 1 check.
    constexpr int valueLabels[SettingCount] = {IDC_RATIO_VALUE, IDC_MIN_FIELD_SIZE_VALUE,
                                               IDC_MAX_FIELD_SIZE_VALUE, IDC_ROW_COUNT_VALUE,
                                               IDC_COLUMN_COUNT_VALUE};
    for (int i = 0; i < SettingCount; ++i) {
        const SettingSlot& slot = state.settings.slots[i];
        SCOPED_TRACE(slot.valueName);
        EXPECT_LE(slot.minimum, slot.value);
        EXPECT_LE(slot.value, slot.maximum);
        EXPECT_EQ(slot.controlId + 1, valueLabels[i]) << "the value label follows its trackbar";
    }
    // Both values can lie within their own ranges while the minimum exceeds the maximum, so the
    // pair needs a check of its own.
    EXPECT_LE(state.settings.slots[MinFieldSizeSetting].value,
              state.settings.slots[MaxFieldSizeSetting].value);
}

} // namespace
} // namespace kelvar
