// Puzzle images: board set-up and painting through the software drawing target.
#include "PuzzleImage.h"

#include "PngWriter.h"
#include "PuzzleMessages.h"
#include "board/AppState.h"
#include "board/BoardDrawing.h"
#include "board/BoardSetup.h"
#include "game/GameBoard.h"
#include "game/GamePuzzle.h"
#include "platform/software/BmpReader.h"
#include "platform/software/SoftwareDrawing.h"
#include "resources/ResourceIds.h"

namespace kelvar {

std::string writeGameImage(const std::string& path, const SavedGame& game, bool answers,
                           const std::string& bitmapFolder)
{
    // The board draws a missing bitmap as nothing; a picture with holes is no use here.
    for (std::uint16_t number = IDB_PLAIN_DIGITS; number <= IDB_RED_LOCKED_ACTIVE_DIGITS; ++number) {
        std::string error;
        const std::string bitmap = bitmapPath(bitmapFolder, number);
        if (!readBmpFile(bitmap, &error))
            return fileMessage(bitmap, error);
    }

    SoftwareImageLoader loader(bitmapFolder);
    AppState state(BoardPlatform{loader});
    restoreGame(state, game);
    const Board& board = *state.currentBoard;
    if (answers) {
        for (std::int16_t r = 0; r < board.rowCount; ++r) {
            for (std::int16_t c = 0; c < board.columnCount; ++c) {
                const BoardCell cell = board.getCell(CellPos{r, c});
                setCellValue(state, cell, cell.answer, false); // only digit cells take it
            }
        }
    }

    SoftwareCanvas canvas(board.boardRect.right, board.boardRect.bottom);
    paintBoard(board, canvas, board.boardRect);
    if (const std::optional<std::string> failure = writePng(path, canvas.image))
        return fileMessage(path, "cannot write the image: " + *failure);
    return {};
}

std::string writePuzzleImage(const std::string& path, const SolutionGrid& solution, bool answers,
                             const std::string& bitmapFolder)
{
    return writeGameImage(path, newGame(solution), answers, bitmapFolder);
}

} // namespace kelvar
