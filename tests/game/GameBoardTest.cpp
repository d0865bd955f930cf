// A saved game restored onto the board and taken back from it.
#include "GameTestFiles.h"

#include "tests/board/BoardTestSupport.h"

#include "board/BoardSetup.h"
#include "game/GameBoard.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// What the board keeps of a game: the cells and the active cell.
SavedGame boardPart(SavedGame game)
{
    game.timePlayed = 0;
    game.seed.reset();
    game.difficulty.reset();
    return game;
}

// The active position's cell, and no other, drawn as the active one.
void expectDrawnAsTheyAre(const RecordingPlatform& platform)
{
    const Board& board = *platform.state.currentBoard;
    for (std::int16_t r = 0; r < board.rowCount; ++r)
        for (std::int16_t c = 0; c < board.columnCount; ++c) {
            const CellPos pos{r, c};
            EXPECT_EQ((platform.cell(r, c).flags & CellActive) != 0, pos == platform.state.activePos)
                << r << ", " << c;
        }
}

TEST(GameBoard, RestoredBoardIsTakenBackAsTheSameGame)
{
    RecordingPlatform platform;
    // A mark made again after the same digit was placed in its field stays.
    SavedGame game = playedGame();
    game.cellAt(1, 3).marks |= digitBit(4);
    restoreGame(platform.state, game);
    EXPECT_EQ(platform.state.activePos, (CellPos{2, 1}));
    EXPECT_EQ(gameOf(platform.state), boardPart(game));

    const BoardCell active = platform.cell(2, 1);
    EXPECT_EQ(active.flags, CellActive);
    expectDrawnAsTheyAre(platform);
    EXPECT_TRUE(platform.menu.items[IDM_VALUE_8].checked);
    EXPECT_EQ(platform.cell(1, 2).flags, CellLocked);
}

// The cell that a new board makes active is empty and no value redraws it.
TEST(GameBoard, ActiveCellMovedOnAnEmptyBoardIsDrawnWhereItIs)
{
    RecordingPlatform platform;
    SavedGame game = playedGame();
    for (SavedCell& cell : game.cells)
        cell = SavedCell{cell.digitCell, cell.answer, cell.horzSum, cell.vertSum};
    restoreGame(platform.state, game);
    EXPECT_EQ(platform.state.activePos, (CellPos{2, 1}));
    expectDrawnAsTheyAre(platform);
}

// Auto Lock acts only on the player's moves: the cell active at the board's start holds a value
// in the game and stays unlocked.
TEST(GameBoard, RestoreLocksNothingThroughAutoLock)
{
    RecordingPlatform platform;
    platform.state.appFlags = AutoLock;
    SavedGame game = playedGame();
    game.cellAt(1, 2).locked = false;
    restoreGame(platform.state, game);
    EXPECT_EQ(platform.cell(1, 2).flags & CellLocked, 0u);
    EXPECT_EQ(gameOf(platform.state), boardPart(game));
}

TEST(GameBoard, RestoredValuesMarkTheWrongFields)
{
    RecordingPlatform platform;
    SavedGame game = playedGame();
    game.cellAt(2, 2).value = 9; // its answer
    game.cellAt(3, 2).value = 9; // a second 9 in row 3 (beside the answer 9) and in column 2
    game.cellAt(3, 1).value = 9;
    restoreGame(platform.state, game);
    EXPECT_EQ(platform.cell(3, 0).flags, HorzError);
    EXPECT_EQ(platform.cell(0, 2).flags, VertError);
    EXPECT_EQ(platform.cell(1, 1).flags, 0u) << "column 1: 8 and 9 are its answers";
}

} // namespace
} // namespace kelvar
