// Drawing the board from image lists: the board's lists, the choice of a cell's images when it
// changes, and painting the cells that meet an update rectangle.
#pragma once

#include "board/Board.h"
#include "board/BoardCell.h"
#include "platform/ImageList.h"
#include "platform/Rect.h"

#include <cstdint>

namespace kelvar {

BoardImageLists loadBoardImageLists(ImageListLoader& loader);

void chooseDigitImages(BoardCell& cell, std::uint32_t stateMask);
void chooseClueImages(BoardCell& cell, std::uint32_t stateMask);

void drawCell(const Board& board, DrawingTarget& target, const BoardCell& cell);
// updateRect is in client coordinates, right and bottom exclusive.
void paintBoard(const Board& board, DrawingTarget& target, const Rect& updateRect);

} // namespace kelvar
