// The hidden grid's changes: every cell with a new size, then only the cells that read anew.
#include "frontend/web/WebBoardGrid.h"

#include "platform/ImageList.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Names need no pictures: nothing is drawn.
class NoImages final : public ImageListLoader {
public:
    std::unique_ptr<ImageList> loadImageList(std::uint16_t, int, int, int) override { return nullptr; }
};

TEST(BoardGridMirror, SendsTheBoardOnceThenWhatChanged)
{
    NoImages images;
    UnwatchedBoard changes;
    AppState state{BoardPlatform{images, changes}};
    BoardGridMirror mirror;
    // Without a board the first call still sends a full, empty grid, with -1 for no active cell.
    // The second finds nothing new and gives nullopt.
    EXPECT_EQ(mirror.changes(state), R"({"rows":0,"columns":0,"cells":[],"active":-1})");
    EXPECT_EQ(mirror.changes(state), std::nullopt);

    state.currentBoard = std::make_unique<Board>();
    Board& board = *state.currentBoard;
    board.setRowCount(2);
    board.setColumnCount(2);
    board.setClueCell({1, 0}, 0, 3, 200);
    board.setDigitCell({1, 1}, 0, 3, EmptyValue);
    // Cells are numbered row by row from 0: row 1, column 0 of this 2 x 2 board is 1 * 2 + 0 = 2.
    // The spoken names count from 1.
    EXPECT_EQ(mirror.changes(state),
              R"({"rows":2,"columns":2,"cells":[[0,"Row 1, column 1: block"],[1,"Row 1, column 2: block"],)"
              R"([2,"Row 2, column 1: clue: across 3"],[3,"Row 2, column 2: empty"]],"active":-1})");

    board.setCellFlags({1, 1}, CellActive);
    // Becoming active does not alter a cell's name, so the list of cells stays empty and only the
    // index is sent.
    EXPECT_EQ(mirror.changes(state), R"({"cells":[],"active":3})");
    board.cellRows[1][1].value = 3;
    board.setCellFlags({1, 0}, HorzError);
    // The active index is sent again although it has not changed; rows and columns are left out
    // while the size stays.
    EXPECT_EQ(
        mirror.changes(state),
        R"({"cells":[[2,"Row 2, column 1: clue: across 3, across wrong"],[3,"Row 2, column 2: 3"]],"active":3})");
    EXPECT_EQ(mirror.changes(state), std::nullopt);
}

} // namespace
} // namespace kelvar
