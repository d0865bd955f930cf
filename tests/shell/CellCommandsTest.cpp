// The Cell menu's commands: the lock, the values, and the answers of a cell and of its fields.
#include "tests/shell/PlayingShell.h"

#include "resources/ResourceIds.h"
#include "shell/CellCommands.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// clang-format off
const PlayCase CommandCases[] = {
    {"lock locks a cell with a value", 0, {{P(1, 1), 3}}, P(1, 1), {command(IDM_LOCK)}, P(1, 1),
     {{P(1, 1), 3, true}}, {}},
    {"lock again unlocks it", 0, {{P(1, 1), 3, true}}, P(1, 1), {command(IDM_LOCK)}, P(1, 1),
     {{P(1, 1), 3}}, {}},
    {"lock on an empty cell does nothing", 0, {}, P(1, 1), {command(IDM_LOCK)}, P(1, 1), {}, {}},
    {"1 sets 1", 0, {}, P(1, 2), {command(IDM_VALUE_1)}, P(1, 2), {{P(1, 2), 1}}, {}},
    {"4 sets 4", 0, {}, P(1, 2), {command(IDM_VALUE_4)}, P(1, 2), {{P(1, 2), 4}}, {}},
    {"9 sets 9", 0, {{P(1, 2), 2}}, P(1, 2), {command(IDM_VALUE_9)}, P(1, 2), {{P(1, 2), 9}}, {}},
    {"clear empties the cell", 0, {{P(1, 2), 2}}, P(1, 2), {command(IDM_CLEAR)}, P(1, 2), {}, {}},
    // The menu greys them then; the command itself does not look at the lock.
    {"a value command sets a locked cell and keeps the lock", 0, {{P(1, 2), 2, true}}, P(1, 2),
     {command(IDM_VALUE_5)}, P(1, 2), {{P(1, 2), 5, true}}, {}},
    {"show cell sets the answer", 0, {}, P(2, 3), {command(IDM_SHOW_CELL)}, P(2, 3), {{P(2, 3), 9}}, {}},
    {"show cell sets a locked cell and keeps the lock", 0, {{P(1, 2), 9, true}}, P(1, 2),
     {command(IDM_SHOW_CELL)}, P(1, 2), {{P(1, 2), 5, true}}, {}},
    {"horizontal on 3, empty, 9 with answers 3, 5, 8", 0, {{P(1, 1), 3}, {P(1, 3), 9}}, P(1, 2),
     {command(IDM_SHOW_HORIZONTAL)}, P(1, 2), {{P(1, 1), 3}, {P(1, 2), 5}, {P(1, 3), 8}}, {}},
    {"horizontal stops at the clue that ends the field", 0, {{P(1, 3), 1}}, P(1, 6),
     {command(IDM_SHOW_HORIZONTAL)}, P(1, 6), {{P(1, 3), 1}, {P(1, 5), 1}, {P(1, 6), 2}}, {}},
    {"horizontal sets locked cells and they stay locked", 0, {{P(2, 1), 7, true}, {P(2, 2), 8, true}},
     P(2, 3), {command(IDM_SHOW_HORIZONTAL)}, P(2, 3),
     {{P(2, 1), 1, true}, {P(2, 2), 8, true}, {P(2, 3), 9}}, {}},
    {"vertical fills the column's field", 0, {{P(1, 3), 9}, {P(2, 3), 9}}, P(2, 3),
     {command(IDM_SHOW_VERTICAL)}, P(2, 3), {{P(1, 3), 8}, {P(2, 3), 9}}, {}},
    {"vertical from the top of the field", 0, {}, P(1, 6), {command(IDM_SHOW_VERTICAL)}, P(1, 6),
     {{P(1, 6), 2}, {P(2, 6), 1}}, {}},
    {"other ids do nothing", 0, {{P(1, 2), 2}}, P(1, 2),
     {command(2000), command(2015), command(0), command(65535)}, P(1, 2), {{P(1, 2), 2}}, {}},
};
// clang-format on

class CellCommand : public testing::TestWithParam<PlayCase> {};

// A row of the table gives a name, starting flags, cells with values, the active cell and the
// events, then the expected active cell, cells and pop-ups. A digit cell missing from the expected
// list has to be empty, as in the case that clears one.
TEST_P(CellCommand, EndsWithTheCellsAndTheMenu)
{
    expectPlayCase(GetParam());
}

// Each row becomes a test of its own, so one failure does not hide the rest. GoogleTest requires
// the names to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, CellCommand, testing::ValuesIn(CommandCases), playCaseName);

// The answers of this field are 3, 5, 8. The first cell is right already and must not be
// repainted.
TEST(ShowFieldAnswer, SetsOnlyTheCellsThatDifferAndClearsTheFieldsMark)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 1), 3}, {P(1, 2), 3}, {P(1, 3), 9}}, P(1, 1));
    // Checks the starting point: without the mark here, its removal below would prove nothing.
    ASSERT_EQ(playing.cell(P(1, 0)).flags, HorzError) << "3 repeated";

    runCellCommand(playing.shell, IDM_SHOW_HORIZONTAL);
    // Cells are 25 pixels wide and high, so row 1, column 2 covers x 50 to 75 and y 25 to 50. The
    // order is part of the check: after the 5 the field is still wrong, and only the 8 lifts the
    // mark, so the clue comes last.
    EXPECT_EQ(playing.invalidated(),
              (std::vector<Rect>{{50, 25, 75, 50}, {75, 25, 100, 50}, {0, 25, 25, 50}}))
        << "the second and third cells, then the row's clue as its mark goes (3 5 9 is still wrong)";
    EXPECT_EQ(playing.cell(P(1, 0)).flags, 0u);
    EXPECT_EQ(playRuleBreaks(playing.shell, playing.fakes.cellMenu), std::vector<std::string>{});
}

// The cell holds its answer, 5, and is still repainted once, unlike the matching cell in the field
// test above.
TEST(ShowCellAnswer, StoresTheAnswerAgainWhenTheValueIsRight)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 2), 5}}, P(1, 2));
    runCellCommand(playing.shell, IDM_SHOW_CELL);
    EXPECT_EQ(playing.invalidated(), (std::vector<Rect>{{50, 25, 75, 50}}));
}

TEST(CellCommandsWithoutActiveCell, DoNothing)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 2), 5}}, NoCell);
    // Relies on the ids from lock to show vertical being consecutive; both ends are included.
    for (CommandId id = IDM_LOCK; id <= IDM_SHOW_VERTICAL; ++id)
        runCellCommand(playing.shell, id);
    // Compares all digit cells, so a value written to the wrong cell would show as well.
    EXPECT_EQ(playing.digitCells(), playing.digitCellsWith({{P(1, 2), 5}}));
    EXPECT_TRUE(playing.invalidated().empty());
    EXPECT_TRUE(playing.fakes.cellMenu.items.empty());
}

} // namespace
} // namespace kelvar
