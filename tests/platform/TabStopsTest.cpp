// The tab stops that line the help's columns up, from the widths a front end measured.
#include "platform/richtext/TabStops.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

TEST(TabStops, TheNearestIntervalThatBringsTheMostLastCellsIntoOneColumn)
{
    const struct {
        const char* name;
        std::vector<TabbedLine> lines;
        int defaultInterval;
        int interval;
    } cases[] = {
        {"no lines", {}, 48, 48},
        {"no tabs", {{0, {100}}, {0, {20}}}, 48, 48},
        {"aligned by the default stops", {{0, {60, 200}}, {0, {30, 0, 150}}}, 48, 48},
        // 100 + one tab and 40 + two reach one column from 51 on, and from 40 down: 51 is nearer.
        {"a wider font", {{0, {100, 200}}, {0, {40, 0, 150}}}, 48, 51},
        {"the wider of two as near", {{0, {38, 1}}, {0, {20, 0, 1}}}, 20, 21},
        // The third line never shares the second's column; two of three are the most.
        {"most lines", {{0, {100, 200}}, {0, {40, 0, 150}}, {0, {40, 9}}}, 48, 51},
        {"stops counted from before an indent", {{12, {100, 200}}, {12, {40, 0, 150}}}, 48, 48},
        {"a middle cell's width", {{0, {10, 100, 5}}, {0, {10, 0, 0, 5}}}, 48, 51},
        {"a leading tab", {{0, {0, 80}}, {0, {20, 5}}}, 48, 48},
        {"fractions of a pixel", {{0, {47.9, 1}}, {0, {0.5, 1}}}, 48, 48},
        // As a browser measures an empty cell between two tabs.
        {"an empty cell a hair below nothing", {{0, {60, 200}}, {0, {30, -0.015625, 150}}}, 48, 48},
        {"never aligned", {{0, {5, 1}}, {0, {5, 0, 1}}}, 4, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tabStopInterval(c.lines, c.defaultInterval), c.interval) << c.name;
}

} // namespace
} // namespace kelvar
