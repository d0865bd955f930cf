// The Cell commands' set against the menus of the UI model: a command added to the Cell menu
// without joining the set would do nothing.
#include "platform/UiModel.h"
#include "shell/CellCommands.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvar {
namespace {

void collectCommands(std::span<const ui::MenuItem> items, std::vector<CommandId>& commands)
{
    for (const ui::MenuItem& item : items) {
        if (item.command != 0)
            commands.push_back(item.command);
        collectCommands(item.items, commands);
    }
}

TEST(CellCommandSet, HoldsEveryCommandOfTheCellMenuAndNoOther)
{
    const std::span<const ui::MenuItem> bar = ui::model().menuBar;
    ASSERT_GT(bar.size(), 1u);
    std::vector<CommandId> cell, others;
    collectCommands(bar[1].items, cell);
    for (std::size_t i = 0; i < bar.size(); ++i)
        if (i != 1)
            collectCommands(bar[i].items, others);
    EXPECT_EQ(cell.size(), 26u);
    for (const CommandId id : cell)
        EXPECT_TRUE(isCellCommand(id)) << id;
    for (const CommandId id : others)
        EXPECT_FALSE(isCellCommand(id)) << id;
}

} // namespace
} // namespace kelvar
