// The board model: sizing, setters, the hit test and cell invalidation.
#include "BoardTestSupport.h"

#include "board/Board.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Drives a Board directly: the two counts size it, the setters fill its cells, and getCell,
// kindAt, cellAt, cellRect and the public fields read it back. Tests of repainting hand
// refreshCell a BoardView over a recording window and compare the rectangles that arrive there.
// Positions are row first, while pixels and rectangles are x first, so column 2 of row 1 lies at x
// 50, y 25. Cells can be set only after both counts are.
TEST(Board, StartsEmpty)
{
    const Board board;
    EXPECT_EQ(board.rowCount, 0);
    EXPECT_EQ(board.columnCount, 0);
    EXPECT_EQ(board.boardRect, (Rect{0, 0, 0, 0}));
}

TEST(Board, SizingMakesBlockCellsAtTheirPixelPositions)
{
    Board board;
    board.setRowCount(11);
    EXPECT_EQ(board.boardRect.bottom, 275);
    ASSERT_EQ(board.cellRows.size(), 11u);
    // A row exists as soon as the row count is set, but holds no cells until there are columns.
    EXPECT_TRUE(board.cellRows[10].empty());

    board.setColumnCount(11);
    EXPECT_EQ(board.boardRect, (Rect{0, 0, 275, 275}));
    for (std::int16_t r = 0; r < 11; ++r) {
        for (std::int16_t c = 0; c < 11; ++c) {
            const BoardCell cell = board.getCell(CellPos{r, c});
            EXPECT_EQ(cell.kind, BlockCell);
            EXPECT_EQ(cell.flags, 0u);
            EXPECT_EQ(cell.pos, (CellPos{r, c}));
            // The column gives x and the row gives y: cell (2, 3) must be (75, 50)-(100, 75).
            EXPECT_EQ(board.cellRect(cell.pos), (Rect{c * 25, r * 25, c * 25 + 25, r * 25 + 25}));
        }
    }
}

TEST(Board, ResizingKeepsTheRemainingCellsAndRenewsTheReturningOnes)
{
    Board board;
    board.setRowCount(3);
    board.setColumnCount(3);
    board.setDigitCell(CellPos{1, 1}, CellLocked, 4, 7);
    // A digit cell in the corner that shrinking drops, so finding a block cell there later proves
    // it was made anew.
    board.setDigitCell(CellPos{2, 2}, 0, 5, 5);

    board.setRowCount(3); // the same count again: nothing changes
    board.setColumnCount(3);
    EXPECT_EQ(board.kindAt(CellPos{2, 2}), DigitCell);

    board.setRowCount(2);
    board.setColumnCount(2);
    EXPECT_EQ(board.boardRect, (Rect{0, 0, 50, 50}));
    board.setRowCount(3);
    board.setColumnCount(3);
    const BoardCell kept = board.getCell(CellPos{1, 1});
    EXPECT_EQ(kept.kind, DigitCell);
    EXPECT_EQ(kept.flags, CellLocked);
    EXPECT_EQ(kept.value, 7);
    EXPECT_EQ(board.kindAt(CellPos{2, 2}), BlockCell);
    EXPECT_EQ(board.getCell(CellPos{2, 2}).pos, (CellPos{2, 2}));
    // This cell's row survived the shrinking and only its column was dropped, unlike (2, 2), which
    // lost both.
    EXPECT_EQ(board.kindAt(CellPos{0, 2}), BlockCell);
}

TEST(Board, CellAtAnswersOnlyForPixelsOnTheBoard)
{
    Board board;
    board.setRowCount(11);
    board.setColumnCount(11);
    struct Case {
        std::int32_t x, y;
        bool on;
        CellPos pos;
    };
    // Pixel (24, 25) tells the axes apart: 24 / 25 is column 0 and 25 / 25 is row 1. The cases
    // with -1 and -24 matter because integer division rounds towards zero, so -24 / 25 would pass
    // for column 0.
    const Case cases[] = {
        {0, 0, true, {0, 0}}, {274, 0, true, {0, 10}}, {0, 274, true, {10, 0}},   {24, 25, true, {1, 0}},
        {275, 0, false, {}},  {0, 275, false, {}},     {-1, 0, false, {}},        {-24, 3, false, {}},
        {3, -1, false, {}},   {-25, -25, false, {}},   {INT32_MIN, 0, false, {}}, {0, INT32_MAX, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pixel (" << c.x << ", " << c.y << ")");
        const std::optional<BoardCell> cell = board.cellAt(c.x, c.y);
        ASSERT_EQ(cell.has_value(), c.on);
        if (cell) {
            EXPECT_EQ(cell->pos, c.pos);
        }
    }
}

TEST(Board, FlagsChangeWithoutARepaintUntilTheCellIsRefreshed)
{
    RecordingWindow window;
    RecordingMenu menu;
    BoardView view(window, menu);
    Board board;
    board.setRowCount(2);
    board.setColumnCount(3);
    board.setDigitCell(CellPos{1, 2}, 0, 3, 3);

    board.setCellFlags(CellPos{1, 2}, CellLocked);
    EXPECT_EQ(board.getCell(CellPos{1, 2}).flags, CellLocked);
    // Changing flags only stores them; whoever changes them must call refreshCell to get the cell
    // repainted.
    EXPECT_TRUE(window.invalidations.empty());
    board.refreshCell(CellPos{1, 2}, view);
    EXPECT_EQ(window.invalidations, (std::vector<Invalidation>{{Rect{50, 25, 75, 50}, false}}));

    board.clearCellFlags(CellPos{1, 2}, CellLocked);
    EXPECT_EQ(board.getCell(CellPos{1, 2}).flags, 0u);
    UnwatchedBoard unwatched;
    board.refreshCell(CellPos{1, 2}, unwatched);
    // The count is still 1 because this refresh went to another receiver than the view over the
    // window.
    EXPECT_EQ(window.invalidations.size(), 1u);
}

TEST(Board, RefreshedCellsFollowTheBoardRectangle)
{
    RecordingWindow window;
    Board board;
    board.setRowCount(2);
    board.setColumnCount(2);
    // Moves the origin to (10, 20) and keeps the 50 by 50 size, so cell (1, 0) starts at x 10 and
    // y 20 + 25 = 45.
    board.boardRect = Rect{10, 20, 60, 70};
    RecordingMenu menu;
    BoardView view(window, menu);
    board.refreshCell(CellPos{1, 0}, view);
    EXPECT_EQ(window.invalidations, (std::vector<Invalidation>{{Rect{10, 45, 35, 70}, false}}));
}

TEST(Board, SettersKeepOrChangeOnlyWhatTheyOwn)
{
    Board board;
    board.setRowCount(1);
    board.setColumnCount(1);
    // Gives the cell a flag and sums first, so the next call has something to clear and something
    // to leave.
    board.setClueCell(CellPos{0, 0}, HorzError, 12, 200);
    board.setBlockCell(CellPos{0, 0}, 0);
    const BoardCell cell = board.getCell(CellPos{0, 0});
    EXPECT_EQ(cell.kind, BlockCell);
    EXPECT_EQ(cell.flags, 0u);
    EXPECT_EQ(cell.horzSum, 12); // a block cell keeps the data it had
}

TEST(CellPos, EqualOnlyWhenRowAndColumnAreEqual)
{
    EXPECT_EQ((CellPos{2, 3}), (CellPos{2, 3}));
    EXPECT_NE((CellPos{2, 3}), (CellPos{2, 4}));
    EXPECT_NE((CellPos{2, 3}), (CellPos{3, 3}));
    // A default position means no cell, so it must never equal a position on the board.
    EXPECT_EQ(CellPos{}, NoCell);
}

} // namespace
} // namespace kelvar
