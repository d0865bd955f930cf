// Image choice and painting of board cells.
#include "board/BoardDrawing.h"

#include "resources/ResourceIds.h"

#include <algorithm>

namespace kelvar {

namespace {

// Draws cells in two stages. The choose functions turn a cell's flags and numbers into image
// indexes stored in the cell; drawCell later paints from those indexes, so a flag change shows
// only after choosing again. paintBoard limits the painting to cells that meet the update
// rectangle. The image lists come from the table below, whose order must match ImageListId because
// the same ids index the table and the loaded lists.
struct ImageListSource {
    std::uint16_t bitmapNumber;
    int imageWidth;
    int imageHeight;
    // Digit strips have 11 images so that index 10 can serve as BlankGlyph. The 13 cell
    // backgrounds are 0 to 7 for digit cells by state, 8 to 11 for clue cells and 12 for block
    // cells.
    int imageCount;
};

// Indexed by ImageListId.
constexpr ImageListSource imageListSources[ImageListCount] = {
    {IDB_PLAIN_DIGITS, 10, 19, 11},      {IDB_ACTIVE_DIGITS, 10, 19, 11},
    {IDB_RED_DIGITS, 10, 19, 11},        {IDB_RED_ACTIVE_DIGITS, 10, 19, 11},
    {IDB_LOCKED_DIGITS, 10, 19, 11},     {IDB_LOCKED_ACTIVE_DIGITS, 10, 19, 11},
    {IDB_RED_LOCKED_DIGITS, 10, 19, 11}, {IDB_RED_LOCKED_ACTIVE_DIGITS, 10, 19, 11},
    {IDB_SUM_DIGITS, 5, 9, 11},          {IDB_ERROR_SUM_DIGITS, 5, 9, 11},
    {IDB_CELL_BACKGROUNDS, 25, 25, 13}, {IDB_MARK_DIGITS, 7, 7, 11},
    {IDB_ACTIVE_MARK_DIGITS, 7, 7, 11},
};

// The marks stand in a 3 x 3 arrangement, 1 top-left to 9 bottom-right, on 7-pixel steps.
constexpr int MarkOrigin = 2;
// The third mark in a row starts at 2 + 2 x 7 = 16 and ends at 23, inside the 25-pixel cell.
constexpr int MarkStep = 7;

// Digit strip by state: CellActive + 2 x CellLocked + 4 x StateBit2.
constexpr ImageListId digitStrips[8] = {
    PlainDigits, ActiveDigits,    LockedDigits,    LockedActiveDigits,
    RedDigits,   RedActiveDigits, RedLockedDigits, RedLockedActiveDigits,
};

constexpr std::uint8_t BlockBackground = 12;

// Floor division, so that a rectangle reaching left of or above the board clamps to 0.
std::int32_t floorDiv(std::int32_t value, std::int32_t divisor)
{
    const std::int32_t quotient = value / divisor;
    // C++ division truncates toward zero, so -1 / 25 gives 0 and is corrected to -1, while -25 /
    // 25 is exact and stays -1. The divisor must be positive.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

void drawMarks(const Board& board, DrawingTarget& target, const BoardCell& cell, std::int32_t x,
               std::int32_t y)
{
    const ImageList& strip = board.imageList(cell.digitImages.markStrip);
    // Digit 6 falls in column 5 % 3 = 2 and row 5 / 3 = 1, so it is drawn at x + 16, y + 9.
    for (unsigned digit = 1; digit <= 9; ++digit)
        if (cell.marks & digitBit(digit))
            target.drawImage(strip, static_cast<int>(digit),
                             x + MarkOrigin + static_cast<int>((digit - 1) % 3) * MarkStep,
                             y + MarkOrigin + static_cast<int>((digit - 1) / 3) * MarkStep);
}

} // namespace

BoardImageLists loadBoardImageLists(ImageListLoader& loader)
{
    BoardImageLists lists;
    for (int id = 0; id < ImageListCount; ++id) {
        const ImageListSource& source = imageListSources[id];
        lists[id] = loader.loadImageList(source.bitmapNumber, source.imageWidth, source.imageHeight,
                                         source.imageCount);
    }
    return lists;
}

void chooseDigitImages(BoardCell& cell, std::uint32_t stateMask)
{
    // The low three bits index both the backgrounds and the digit strips: with a full mask, an
    // active locked cell has state 3 and gets background 3 and LockedActiveDigits. Bits cleared in
    // stateMask do not affect the look.
    const std::uint32_t state = cell.flags & stateMask & 7;
    cell.digitImages.background = static_cast<std::uint8_t>(state);
    cell.digitImages.digitStrip = digitStrips[state];
    cell.digitImages.digitGlyph = cell.value < 10 ? cell.value : BlankGlyph;
    // Marks are seen only on empty cells, which are never locked.
    cell.digitImages.markStrip = (state & CellActive) ? ActiveMarkDigits : MarkDigits;
}

void chooseClueImages(BoardCell& cell, std::uint32_t stateMask)
{
    ClueImages& images = cell.clueImages;
    if (cell.horzSum < FirstNoSum) {
        images.sumsShown |= 1;
        const std::uint8_t tens = cell.horzSum / 10;
        // The horizontal sum is aligned right: 7 becomes a blank and then 7, while 23 becomes 2
        // and 3.
        images.horzTens = tens == 0 ? BlankGlyph : tens;
        images.horzOnes = cell.horzSum % 10;
    } else {
        images.sumsShown &= ~1u;
    }
    if (cell.vertSum < FirstNoSum) {
        images.sumsShown |= 2;
        const std::uint8_t tens = cell.vertSum / 10;
        const std::uint8_t ones = cell.vertSum % 10;
        // The vertical sum is aligned left instead: 7 goes in the tens place with a blank after
        // it.
        images.vertTens = tens == 0 ? ones : tens;
        images.vertOnes = tens == 0 ? BlankGlyph : ones;
    } else {
        images.sumsShown &= ~2u;
    }
    const std::uint32_t errors = cell.flags & stateMask & (HorzError | VertError);
    // HorzError and VertError shift down to 1 and 2, so a marked vertical sum alone gives
    // background 10 and both give 11.
    images.background = static_cast<std::uint8_t>(8 + (errors >> 8));
    images.horzStrip = (errors & HorzError) ? ErrorSumDigits : SumDigits;
    images.vertStrip = (errors & VertError) ? ErrorSumDigits : SumDigits;
}

void drawCell(const Board& board, DrawingTarget& target, const BoardCell& cell)
{
    const std::int32_t x = board.boardRect.left + cell.x;
    const std::int32_t y = board.boardRect.top + cell.y;
    const ImageList& cellImages = board.imageList(CellImages);
    switch (cell.kind) {
    case DigitCell: {
        const DigitImages& images = cell.digitImages;
        target.drawImage(cellImages, images.background, x, y);
        // Marks take the digit's place only in an empty cell that has some; without marks the
        // blank glyph is drawn.
        if (cell.value == EmptyValue && cell.marks != 0)
            drawMarks(board, target, cell, x, y);
        else
            target.drawImage(board.imageList(images.digitStrip), images.digitGlyph, x + 7, y + 3);
        break;
    }
    case ClueCell: {
        const ClueImages& images = cell.clueImages;
        target.drawImage(cellImages, images.background, x, y);
        if (images.sumsShown & 1) {
            const ImageList& strip = board.imageList(images.horzStrip);
            target.drawImage(strip, images.horzTens, x + 12, y + 2);
            target.drawImage(strip, images.horzOnes, x + 18, y + 2);
        }
        if (images.sumsShown & 2) {
            const ImageList& strip = board.imageList(images.vertStrip);
            target.drawImage(strip, images.vertTens, x + 2, y + 14);
            target.drawImage(strip, images.vertOnes, x + 8, y + 14);
        }
        break;
    }
    case BlockCell:
        target.drawImage(cellImages, BlockBackground, x, y);
        break;
    default:
        break;
    }
}

void paintBoard(const Board& board, DrawingTarget& target, const Rect& updateRect)
{
    if (board.rowCount <= 0 || board.columnCount <= 0)
        return;
    const std::int32_t left = updateRect.left - board.boardRect.left;
    const std::int32_t top = updateRect.top - board.boardRect.top;
    const std::int32_t right = updateRect.right - board.boardRect.left;
    const std::int32_t bottom = updateRect.bottom - board.boardRect.top;
    const std::int32_t firstColumn = std::max(floorDiv(left, board.cellWidth), 0);
    // right is exclusive, so a rectangle from 25 to 50 covers column 1 alone; without the - 1,
    // column 2 would be painted too. A rectangle wholly left of the board gives a negative last
    // column, and the loop paints nothing.
    const std::int32_t lastColumn = std::min(floorDiv(right - 1, board.cellWidth), board.columnCount - 1);
    const std::int32_t firstRow = std::max(floorDiv(top, board.cellHeight), 0);
    const std::int32_t lastRow = std::min(floorDiv(bottom - 1, board.cellHeight), board.rowCount - 1);
    for (std::int32_t r = firstRow; r <= lastRow; ++r)
        for (std::int32_t c = firstColumn; c <= lastColumn; ++c)
            drawCell(board, target, board.cellRows[r][c]);
}

} // namespace kelvar
