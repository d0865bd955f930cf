// The cells' names for screen readers, one row per look a sighted player tells apart.
#include "BoardTestSupport.h"

#include "board/CellNames.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Checks the text that cellName makes from a single cell and activeCellName from the whole state.
// The helpers digit and clue fill in a loose BoardCell, so the naming cases need no board.
// Positions count from 0 in the cells and from 1 in the names, so (2, 3) reads "Row 3, column 4".
BoardCell digit(CellPos pos, std::uint8_t value, std::uint32_t flags = 0, DigitMask marks = 0)
{
    BoardCell cell;
    cell.kind = DigitCell;
    cell.flags = flags;
    cell.value = value;
    cell.pos = pos;
    cell.marks = marks;
    return cell;
}

// Takes the across sum first, the reverse of the "V\H" pictures; a sum of 200 is left out of the
// name.
BoardCell clue(CellPos pos, std::uint8_t across, std::uint8_t down, std::uint32_t flags = 0)
{
    BoardCell cell;
    cell.kind = ClueCell;
    cell.flags = flags;
    cell.horzSum = across;
    cell.vertSum = down;
    cell.pos = pos;
    return cell;
}

TEST(CellNames, SayWhatTheCellShows)
{
    BoardCell shown = digit({4, 4}, 5);
    shown.shownByAnswer = true;
    // The kind is not set: a default BoardCell is already named as a block.
    BoardCell block;
    block.pos = {0, 0};
    const struct {
        BoardCell cell;
        const char* name;
    } cases[] = {
        {digit({2, 3}, 7, CellLocked), "Row 3, column 4: 7, locked"},
        {digit({2, 3}, 7, CellActive | HintProof), "Row 3, column 4: 7"},
        {digit({1, 4}, EmptyValue), "Row 2, column 5: empty"},
        {digit({1, 4}, EmptyValue, 0, digitBit(1) | digitBit(2) | digitBit(5)),
         "Row 2, column 5: empty, marks 1 2 5"},
        {digit({1, 4}, EmptyValue, 0, AllDigits), "Row 2, column 5: empty, marks 1 2 3 4 5 6 7 8 9"},
        {shown, "Row 5, column 5: 5, shown"},
        {clue({0, 2}, 16, 10, HorzError), "Row 1, column 3: clue: across 16, down 10, across wrong"},
        {clue({0, 2}, 16, 10, HorzError | VertError),
         "Row 1, column 3: clue: across 16, down 10, across wrong, down wrong"},
        {clue({3, 0}, 4, 200), "Row 4, column 1: clue: across 4"},
        {clue({0, 9}, 200, 45, VertError), "Row 1, column 10: clue: down 45, down wrong"},
        {block, "Row 1, column 1: block"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellName(c.cell), c.name);
}

// Walks through no board, a board with nothing active, and an active cell; the first two both give
// "Board".
TEST(CellNames, TheActiveCellOrTheBoard)
{
    RecordingPlatform platform;
    EXPECT_EQ(activeCellName(platform.state), "Board");
    platform.play(boardFromRows({"# 3\\- #", "-\\4 1 #"}));
    EXPECT_EQ(activeCellName(platform.state), "Board");
    // This cell's answer is 1 but it has no value, so the name must say empty and not give the
    // answer away.
    platform.state.activePos = {1, 1};
    EXPECT_EQ(activeCellName(platform.state), "Row 2, column 2: empty");
}

} // namespace
} // namespace kelvar
