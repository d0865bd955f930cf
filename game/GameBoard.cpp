// Restoring a saved game onto a new board, and taking the board in play as a game.
#include "game/GameBoard.h"

#include "board/ActiveCell.h"
#include "board/BoardSetup.h"

namespace kelvar {

namespace {

// The game's puzzle on a board of its own: every value empty, nothing locked or marked.
std::unique_ptr<Board> puzzleBoard(const SavedGame& game)
{
    auto board = std::make_unique<Board>();
    board->setRowCount(static_cast<std::int16_t>(game.rows + 1));
    board->setColumnCount(static_cast<std::int16_t>(game.columns + 1));
    for (std::int16_t r = 0; r < board->rowCount; ++r) {
        for (std::int16_t c = 0; c < board->columnCount; ++c) {
            const SavedCell& saved = game.cellAt(r, c);
            const CellPos pos{r, c};
            if (saved.digitCell)
                board->setDigitCell(pos, 0, saved.answer, EmptyValue);
            else if (saved.horzSum != NoSum || saved.vertSum != NoSum)
                board->setClueCell(pos, 0, saved.horzSum, saved.vertSum);
            else
                board->setBlockCell(pos, 0);
        }
    }
    return board;
}

} // namespace

void restoreGame(AppState& state, const SavedGame& game)
{
    state.currentBoard.reset();
    putBoardInPlay(state, puzzleBoard(game));
    Board& board = *state.currentBoard;
    // Moved while every cell is still empty, so that Auto Lock locks nothing on the way.
    if (game.active != NoCell)
        selectCell(state, board.getCell(game.active), true);
    for (std::int16_t r = 1; r <= game.rows; ++r) {
        for (std::int16_t c = 1; c <= game.columns; ++c) {
            const SavedCell& saved = game.cellAt(r, c);
            const CellPos pos{r, c};
            if (!saved.digitCell || saved.value == EmptyValue)
                continue;
            setCellValue(state, board.getCell(pos), saved.value, false);
            if (saved.locked)
                board.setCellFlags(pos, CellLocked);
        }
    }
    // After every value: a value placed takes its digit's mark off the other cells of its fields.
    for (std::int16_t r = 1; r <= game.rows; ++r) {
        for (std::int16_t c = 1; c <= game.columns; ++c) {
            const SavedCell& saved = game.cellAt(r, c);
            if (!saved.digitCell)
                continue;
            const CellPos pos{r, c};
            board.setCellMarks(pos, saved.marks);
            board.setShownByAnswer(pos, saved.shown);
            board.refreshCell(pos, state.platform.changes);
        }
    }
    reportActiveCell(state);
}

SavedGame gameOf(const AppState& state)
{
    const Board& board = *state.currentBoard;
    SavedGame game;
    game.rows = static_cast<std::uint16_t>(board.rowCount - 1);
    game.columns = static_cast<std::uint16_t>(board.columnCount - 1);
    for (std::int16_t r = 0; r < board.rowCount; ++r) {
        for (std::int16_t c = 0; c < board.columnCount; ++c) {
            const BoardCell cell = board.getCell(CellPos{r, c});
            SavedCell saved;
            saved.digitCell = cell.kind == DigitCell;
            if (saved.digitCell) {
                saved.answer = cell.answer;
                saved.value = cell.value;
                saved.locked = (cell.flags & CellLocked) != 0;
                saved.marks = cell.marks;
                saved.shown = cell.shownByAnswer;
            } else if (cell.kind == ClueCell) {
                saved.horzSum = cell.horzSum;
                saved.vertSum = cell.vertSum;
            }
            game.cells.push_back(saved);
        }
    }
    game.active = state.activePos;
    return game;
}

} // namespace kelvar
