// Flags, order and bounds of the plain and grouped choice stacks.
#include "generation/ChoiceStack.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kelvar {
namespace {

// Checks how the two choice stacks keep cell pointers with a one-bit flag: push takes the flag
// from the caller, while pushInGroup derives it from the entry's place in its group. The tests
// read top and entries directly as well as popping, because what lies above top is part of what
// they check. The cell type can be empty, since its addresses are compared and nothing is read
// through them.
struct Cell {};

std::vector<int> flagsFromBottom(const ChoiceStack<Cell>& stack)
{
    // Stops at top, because entries above it may be left over from earlier pops.
    std::vector<int> flags;
    for (std::uint16_t i = 0; i < stack.top; ++i)
        flags.push_back(stack.entries[i].flag);
    return flags;
}

TEST(GroupedChoiceStack, FlagsTheFirstEntryOfEachGroupZero)
{
    Cell cells[5];
    // A new stack is already at the start of a group, so the first push gets flag 0 without
    // startGroup.
    GroupedChoiceStack<Cell> stack(5);
    for (int i = 0; i < 3; ++i)
        stack.pushInGroup(&cells[i]);
    EXPECT_EQ(flagsFromBottom(stack), (std::vector<int>{0, 1, 1}));
    stack.startGroup();
    stack.pushInGroup(&cells[3]);
    stack.pushInGroup(&cells[4]);
    EXPECT_EQ(flagsFromBottom(stack), (std::vector<int>{0, 1, 1, 0, 1}));
}

TEST(GroupedChoiceStack, ResetEmptiesTheStackAndStartsAGroup)
{
    Cell cells[2];
    GroupedChoiceStack<Cell> stack(2);
    stack.pushInGroup(&cells[0]);
    stack.pushInGroup(&cells[1]);
    // Unlike pop, reset also clears the stored entries, which the null cell at index 1 shows.
    stack.reset();
    EXPECT_EQ(stack.top, 0);
    EXPECT_EQ(stack.entries[1].cell, nullptr);
    // Without the new group begun by reset, this push would continue the old one and get flag 1.
    stack.pushInGroup(&cells[1]);
    EXPECT_EQ(stack.entries[0].flag, 0);
}

TEST(ChoiceStack, PopsInReverseOrderWithFlagsAndCells)
{
    Cell cells[3];
    ChoiceStack<Cell> stack(3);
    stack.push(&cells[0], 1);
    stack.push(&cells[1], 0);
    stack.push(&cells[2], 3); // only bit 0 counts
    const ChoiceEntry<Cell> third = stack.pop();
    EXPECT_EQ(third.cell, &cells[2]);
    EXPECT_EQ(third.flag, 1);
    const ChoiceEntry<Cell> second = stack.pop();
    EXPECT_EQ(second.cell, &cells[1]);
    EXPECT_EQ(second.flag, 0);
    EXPECT_EQ(stack.pop().cell, &cells[0]);
    EXPECT_EQ(stack.top, 0);
    // A popped entry stays in the array until a push overwrites it.
    EXPECT_EQ(stack.entries[2].cell, &cells[2]);
}

TEST(ChoiceStack, HoldsItsCapacityAndRefusesToGoPastEitherEnd)
{
    Cell cell;
    ChoiceStack<Cell> stack(4);
    for (int i = 0; i < 4; ++i)
        stack.push(&cell, 0);
    // With top equal to the capacity the next push would write index 4, one past the last entry,
    // so it has to throw.
    EXPECT_EQ(stack.top, 4);
    EXPECT_THROW(stack.push(&cell, 0), std::logic_error);
    GroupedChoiceStack<Cell> grouped(1);
    grouped.pushInGroup(&cell);
    EXPECT_THROW(grouped.pushInGroup(&cell), std::logic_error);
    ChoiceStack<Cell> empty(1);
    EXPECT_THROW(empty.pop(), std::logic_error);
}

} // namespace
} // namespace kelvar
