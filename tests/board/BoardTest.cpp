// The board model: sizing, setters, the hit test and cell invalidation.
#include "BoardTestSupport.h"

#include "board/Board.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

TEST(Board, StartsEmptyWithItsImageListsInFieldOrder)
{
    RecordingImageLoader loader;
    const Board board(loader);
    EXPECT_EQ(board.rowCount, 0);
    EXPECT_EQ(board.columnCount, 0);
    EXPECT_EQ(board.boardRect, (Rect{0, 0, 0, 0}));
    // With every bit set, a new board filters no flags when choosing images.
    EXPECT_EQ(board.stateMask, 0xFFFFFFFFu);

    // The numbers follow the order in which the board loads its lists, which is not ascending.
    const std::uint16_t expected[] = {1000, 1001, 1007, 1008, 1002, 1003, 1009, 1010, 1004, 1005, 1006, 1012, 1013};
    // This has to be fatal, because the loop runs over the recorded loads and would otherwise read
    // past the end of expected.
    ASSERT_EQ(loader.loads.size(), std::size(expected));
    for (std::size_t i = 0; i < loader.loads.size(); ++i) {
        const RecordingImageList& load = loader.loads[i];
        EXPECT_EQ(load.bitmapNumber, expected[i]);
        const bool cells = load.bitmapNumber == 1006;
        const bool sums = load.bitmapNumber == 1004 || load.bitmapNumber == 1005;
        const bool marks = load.bitmapNumber >= 1012;
        EXPECT_EQ(load.imageWidth, cells ? 25 : sums ? 5 : marks ? 7 : 10);
        EXPECT_EQ(load.imageHeight, cells ? 25 : sums ? 9 : marks ? 7 : 19);
        // The cell list holds images 0 to 12, the last being the block cell. The digit and sum
        // strips hold ten digits and the blank glyph 10.
        EXPECT_EQ(load.imageCount, cells ? 13 : 11);
    }
}

TEST(Board, SizingMakesBlockCellsAtTheirPixelPositions)
{
    RecordingImageLoader loader;
    Board board(loader);
    // Rows can exist before there are columns: eleven rows give a height of 11 * 25 = 275 but hold
    // no cells until the column count is set.
    board.setRowCount(11);
    EXPECT_EQ(board.boardRect.bottom, 275);
    ASSERT_EQ(board.cellRows.size(), 11u);
    EXPECT_TRUE(board.cellRows[10].empty());

    board.setColumnCount(11);
    EXPECT_EQ(board.boardRect, (Rect{0, 0, 275, 275}));
    for (std::int16_t r = 0; r < 11; ++r) {
        for (std::int16_t c = 0; c < 11; ++c) {
            const BoardCell cell = board.getCell(CellPos{r, c});
            EXPECT_EQ(cell.kind, BlockCell);
            EXPECT_EQ(cell.flags, 0u);
            EXPECT_EQ(cell.tag, 0u);
            EXPECT_EQ(cell.pos, (CellPos{r, c}));
            // The column gives x and the row gives y, so swapping them would fail for each cell
            // off the diagonal.
            EXPECT_EQ(cell.x, c * 25);
            EXPECT_EQ(cell.y, r * 25);
        }
    }
}

TEST(Board, ResizingKeepsTheRemainingCellsAndRenewsTheReturningOnes)
{
    RecordingImageLoader loader;
    Board board(loader);
    board.setRowCount(3);
    board.setColumnCount(3);
    // One digit cell lies inside the 2 x 2 board used below and one outside it, so shrinking must
    // keep the first and drop the second.
    board.setDigitCell(CellPos{1, 1}, CellLocked, 4, 7, 0);
    board.setDigitCell(CellPos{2, 2}, 0, 5, 5, 0);

    board.setRowCount(3); // the same count again: nothing changes
    board.setColumnCount(3);
    EXPECT_EQ(board.kindAt(CellPos{2, 2}), DigitCell);

    board.setRowCount(2);
    board.setColumnCount(2);
    EXPECT_EQ(board.boardRect, (Rect{0, 0, 50, 50}));
    // Growing again has to create new block cells, both in the row that returns and at the end of
    // the rows that were kept, such as (0, 2). The earlier digit at (2, 2) must not come back.
    board.setRowCount(3);
    board.setColumnCount(3);
    const BoardCell kept = board.getCell(CellPos{1, 1});
    EXPECT_EQ(kept.kind, DigitCell);
    EXPECT_EQ(kept.flags, CellLocked);
    EXPECT_EQ(kept.value, 7);
    EXPECT_EQ(board.kindAt(CellPos{2, 2}), BlockCell);
    EXPECT_EQ(board.getCell(CellPos{2, 2}).pos, (CellPos{2, 2}));
    EXPECT_EQ(board.kindAt(CellPos{0, 2}), BlockCell);
}

TEST(Board, CellAtAnswersOnlyForPixelsOnTheBoard)
{
    RecordingImageLoader loader;
    Board board(loader);
    board.setRowCount(11);
    board.setColumnCount(11);
    struct Case {
        std::int32_t x, y;
        bool on;
        CellPos pos;
    };
    // Pixel 274 is the last on the board, as 274 / 25 = 10, and 275 is already outside. Small
    // negative pixels need a range check before the division: -24 / 25 is 0 in C++, which would
    // otherwise land in the first column. The extreme values check that the arithmetic copes with
    // the ends of the range.
    const Case cases[] = {
        {0, 0, true, {0, 0}},     {274, 0, true, {0, 10}},  {0, 274, true, {10, 0}}, {24, 25, true, {1, 0}},
        {275, 0, false, {}},      {0, 275, false, {}},      {-1, 0, false, {}},      {-24, 3, false, {}},
        {3, -1, false, {}},       {-25, -25, false, {}},    {INT32_MIN, 0, false, {}}, {0, INT32_MAX, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pixel (" << c.x << ", " << c.y << ")");
        const std::optional<BoardCell> cell = board.cellAt(c.x, c.y);
        // Stops before the position check, so a hit where none is expected is not compared with an
        // unset position.
        ASSERT_EQ(cell.has_value(), c.on);
        if (cell) {
            EXPECT_EQ(cell->pos, c.pos);
        }
    }
}

TEST(Board, FlagsChangeWithoutNewImagesUntilTheCellIsRefreshed)
{
    RecordingImageLoader loader;
    RecordingWindow window;
    Board board(loader);
    board.setRowCount(2);
    board.setColumnCount(3);
    board.setDigitCell(CellPos{1, 2}, 0, 3, 3, 0);

    // Setting flags leaves the chosen images as they were, so a caller has to refresh the cell
    // before the change can be seen.
    board.setCellFlags(CellPos{1, 2}, CellLocked);
    BoardCell cell = board.getCell(CellPos{1, 2});
    EXPECT_EQ(cell.flags, CellLocked);
    EXPECT_EQ(cell.digitImages.background, 0);
    EXPECT_EQ(cell.digitImages.digitStrip, PlainDigits);

    // Refreshing chooses the images from the current flags and then invalidates the cell: row 1,
    // column 2 covers (50, 25) to (75, 50).
    board.refreshCell(CellPos{1, 2}, &window);
    cell = board.getCell(CellPos{1, 2});
    EXPECT_EQ(cell.digitImages.background, 2);
    EXPECT_EQ(cell.digitImages.digitStrip, LockedDigits);
    EXPECT_EQ(window.invalidations, (std::vector<Invalidation>{{Rect{50, 25, 75, 50}, false}}));

    board.clearCellFlags(CellPos{1, 2}, CellLocked);
    EXPECT_EQ(board.getCell(CellPos{1, 2}).flags, 0u);
    board.refreshCell(CellPos{1, 2}, nullptr); // no window: images chosen, nothing invalidated
    EXPECT_EQ(board.getCell(CellPos{1, 2}).digitImages.background, 0);
    EXPECT_EQ(window.invalidations.size(), 1u);
}

TEST(Board, InvalidateCellFollowsTheBoardRectangle)
{
    RecordingImageLoader loader;
    RecordingWindow window;
    Board board(loader);
    board.setRowCount(2);
    board.setColumnCount(2);
    // The rectangle is moved by hand after sizing. Cell (1, 0) then starts at x 10 + 0 and y 20 +
    // 25 = 45, and it stays 25 pixels wide and high.
    board.boardRect = Rect{10, 20, 60, 70};
    board.invalidateCell(board.getCell(CellPos{1, 0}), &window);
    // A null window is accepted and records nothing, so one invalidation remains from the two
    // calls.
    board.invalidateCell(board.getCell(CellPos{1, 0}), nullptr);
    EXPECT_EQ(window.invalidations, (std::vector<Invalidation>{{Rect{10, 45, 35, 70}, false}}));
}

TEST(Board, SettersKeepOrChangeOnlyWhatTheyOwn)
{
    RecordingImageLoader loader;
    Board board(loader);
    board.setRowCount(1);
    board.setColumnCount(1);
    // The clue is given values that the block setter must then replace, its flags and tag 77, and
    // a sum that it must leave alone.
    board.setClueCell(CellPos{0, 0}, HorzError, 12, 200, 77);
    board.setBlockCell(CellPos{0, 0}, 0, 5);
    const BoardCell cell = board.getCell(CellPos{0, 0});
    EXPECT_EQ(cell.kind, BlockCell);
    EXPECT_EQ(cell.flags, 0u);
    EXPECT_EQ(cell.tag, 5u);
    EXPECT_EQ(cell.horzSum, 12); // a block cell keeps the data it had
}

TEST(CellPos, EqualOnlyWhenRowAndColumnAreEqual)
{
    EXPECT_EQ((CellPos{2, 3}), (CellPos{2, 3}));
    EXPECT_NE((CellPos{2, 3}), (CellPos{2, 4}));
    EXPECT_NE((CellPos{2, 3}), (CellPos{3, 3}));
    // A position that has not been given a row and column therefore compares as no cell.
    EXPECT_EQ(CellPos{}, NoCell);
}

} // namespace
} // namespace kelvar
