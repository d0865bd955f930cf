// Puzzle images: board set-up and painting through the software drawing target.
#include "PuzzleImage.h"

#include "EmbeddedBitmaps.h"
#include "PngWriter.h"
#include "PuzzleMessages.h"
#include "board/AppState.h"
#include "board/BoardSetup.h"
#include "game/GameBoard.h"
#include "game/GamePuzzle.h"
#include "platform/software/BmpReader.h"
#include "platform/software/SoftwareDrawing.h"
#include "resources/ResourceIds.h"

namespace kelvar {

// Draws a saved game's board into memory and writes it as a PNG; a bare solution takes the same
// path as a new game. The bitmaps are checked first, then the game is restored, the answers are
// entered if asked for, and only then is the board painted, so the picture shows the final state.
BitmapSource builtInBitmaps()
{
    return [](std::uint16_t number) { return decodeBmp(embeddedBitmap(number), nullptr); };
}

std::string writeGameImage(const std::string& path, const SavedGame& game, bool answers,
                           const BitmapSource& bitmaps)
{
    // The board draws a missing bitmap as nothing; a picture with holes is no use here.
    for (std::uint16_t number = IDB_PLAIN_DIGITS; number <= IDB_RED_LOCKED_ACTIVE_DIGITS; ++number)
        if (!bitmaps(number))
            return "cannot draw the board: bitmap " + std::to_string(number) + " is missing";

    SoftwareImageLoader loader(bitmaps);
    UnwatchedBoard unwatched;
    // Declared after loader and unwatched, so it is destroyed before them.
    AppState state(BoardPlatform{loader, unwatched});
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

    // Sized by the right and bottom edges, not by width and height, so a board set in from the
    // origin still fits.
    SoftwareCanvas canvas(board.boardRect.right, board.boardRect.bottom);
    state.renderer.paint(board, canvas, board.boardRect);
    // writePng gives a reason only on failure; the path is put in front of it here.
    if (const std::optional<std::string> failure = writePng(path, canvas.image))
        return fileMessage(path, "cannot write the image: " + *failure);
    return {};
}

std::string writePuzzleImage(const std::string& path, const SolutionGrid& solution, bool answers,
                             const BitmapSource& bitmaps)
{
    return writeGameImage(path, newGame(solution), answers, bitmaps);
}

} // namespace kelvar
