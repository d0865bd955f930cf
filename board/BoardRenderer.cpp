// Image choice and painting of board cells.
#include "board/BoardRenderer.h"

#include "platform/BoardBitmaps.h"

#include <algorithm>

namespace kelvar {

namespace {

struct ImageListSource {
    std::uint16_t bitmapNumber;
    int imageWidth;
    int imageHeight;
    int imageCount;
};

// Indexed by ImageListId.
constexpr ImageListSource imageListSources[ImageListCount] = {
    {PlainDigitsBitmap, 10, 19, 11},     {ActiveDigitsBitmap, 10, 19, 11},
    {RedDigitsBitmap, 10, 19, 11},       {RedActiveDigitsBitmap, 10, 19, 11},
    {LockedDigitsBitmap, 10, 19, 11},    {LockedActiveDigitsBitmap, 10, 19, 11},
    {RedLockedDigitsBitmap, 10, 19, 11}, {RedLockedActiveDigitsBitmap, 10, 19, 11},
    {SumDigitsBitmap, 5, 9, 11},         {ErrorSumDigitsBitmap, 5, 9, 11},
    {CellBackgroundsBitmap, 25, 25, 13}, {MarkDigitsBitmap, 7, 7, 11},
    {ActiveMarkDigitsBitmap, 7, 7, 11},
};

// The marks stand in a 3 x 3 arrangement, 1 top-left to 9 bottom-right, on 7-pixel steps.
constexpr int MarkOrigin = 2;
constexpr int MarkStep = 7;

// Digit strip and cell background by state: CellActive + 2 x CellLocked.
constexpr ImageListId digitStrips[4] = {PlainDigits, ActiveDigits, LockedDigits, LockedActiveDigits};

constexpr std::uint8_t BlockBackground = 12;

// Floor division, so that a rectangle reaching left of or above the board clamps to 0.
std::int32_t floorDiv(std::int32_t value, std::int32_t divisor)
{
    const std::int32_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

DigitImages digitImagesOf(const BoardCell& cell)
{
    const std::uint32_t state = cell.flags & (CellActive | CellLocked);
    DigitImages images;
    images.background = static_cast<std::uint8_t>(state);
    images.digitStrip = digitStrips[state];
    images.digitGlyph = cell.value < 10 ? cell.value : BlankGlyph;
    // Marks are seen only on empty cells, which are never locked.
    images.markStrip = (state & CellActive) ? ActiveMarkDigits : MarkDigits;
    return images;
}

ClueImages clueImagesOf(const BoardCell& cell)
{
    ClueImages images;
    images.horzShown = cell.horzSum < FirstNoSum;
    if (images.horzShown) {
        const std::uint8_t tens = cell.horzSum / 10;
        images.horzTens = tens == 0 ? BlankGlyph : tens;
        images.horzOnes = cell.horzSum % 10;
    }
    images.vertShown = cell.vertSum < FirstNoSum;
    if (images.vertShown) {
        const std::uint8_t tens = cell.vertSum / 10;
        const std::uint8_t ones = cell.vertSum % 10;
        images.vertTens = tens == 0 ? ones : tens;
        images.vertOnes = tens == 0 ? BlankGlyph : ones;
    }
    const std::uint32_t errors = cell.flags & (HorzError | VertError);
    images.background = static_cast<std::uint8_t>(8 + (errors >> 8));
    images.horzStrip = (errors & HorzError) ? ErrorSumDigits : SumDigits;
    images.vertStrip = (errors & VertError) ? ErrorSumDigits : SumDigits;
    return images;
}

BoardRenderer::BoardRenderer(ImageListLoader& loader)
{
    for (int id = 0; id < ImageListCount; ++id) {
        const ImageListSource& source = imageListSources[id];
        lists_[id] = loader.loadImageList(source.bitmapNumber, source.imageWidth, source.imageHeight,
                                          source.imageCount);
    }
}

void BoardRenderer::drawMarks(DrawingTarget& target, const BoardCell& cell, ImageListId strip, std::int32_t x,
                              std::int32_t y) const
{
    for (unsigned digit = 1; digit <= 9; ++digit)
        if (cell.marks & digitBit(digit))
            target.drawImage(list(strip), static_cast<int>(digit),
                             x + MarkOrigin + static_cast<int>((digit - 1) % 3) * MarkStep,
                             y + MarkOrigin + static_cast<int>((digit - 1) / 3) * MarkStep);
}

void BoardRenderer::drawCell(const Board& board, DrawingTarget& target, const BoardCell& cell) const
{
    const Rect place = board.cellRect(cell.pos);
    const std::int32_t x = place.left;
    const std::int32_t y = place.top;
    const ImageList& cellImages = list(CellImages);
    switch (cell.kind) {
    case DigitCell: {
        const DigitImages images = digitImagesOf(cell);
        target.drawImage(cellImages, images.background, x, y);
        if (cell.value == EmptyValue && cell.marks != 0)
            drawMarks(target, cell, images.markStrip, x, y);
        else
            target.drawImage(list(images.digitStrip), images.digitGlyph, x + 7, y + 3);
        break;
    }
    case ClueCell: {
        const ClueImages images = clueImagesOf(cell);
        target.drawImage(cellImages, images.background, x, y);
        if (images.horzShown) {
            const ImageList& strip = list(images.horzStrip);
            target.drawImage(strip, images.horzTens, x + 12, y + 2);
            target.drawImage(strip, images.horzOnes, x + 18, y + 2);
        }
        if (images.vertShown) {
            const ImageList& strip = list(images.vertStrip);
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

void BoardRenderer::paint(const Board& board, DrawingTarget& target, const Rect& updateRect) const
{
    if (board.rowCount <= 0 || board.columnCount <= 0)
        return;
    const std::int32_t left = updateRect.left - board.boardRect.left;
    const std::int32_t top = updateRect.top - board.boardRect.top;
    const std::int32_t right = updateRect.right - board.boardRect.left;
    const std::int32_t bottom = updateRect.bottom - board.boardRect.top;
    const std::int32_t firstColumn = std::max(floorDiv(left, board.cellWidth), 0);
    const std::int32_t lastColumn = std::min(floorDiv(right - 1, board.cellWidth), board.columnCount - 1);
    const std::int32_t firstRow = std::max(floorDiv(top, board.cellHeight), 0);
    const std::int32_t lastRow = std::min(floorDiv(bottom - 1, board.cellHeight), board.rowCount - 1);
    for (std::int32_t r = firstRow; r <= lastRow; ++r)
        for (std::int32_t c = firstColumn; c <= lastColumn; ++c)
            drawCell(board, target, board.cellRows[r][c]);
}

} // namespace kelvar
