// Image choice and painting of board cells.
#include "board/BoardRenderer.h"

#include "board/FieldWalk.h"
#include "platform/BoardBitmaps.h"

#include <algorithm>

namespace kelvar {

namespace {

enum class ImageShape : std::uint8_t { Digit, Sum, Mark, Cell };

// One strip of equal images: the shape gives the size of each through the zoom's layout, and the
// count tells the loader how many to expect.
struct ImageListSource {
    std::uint16_t bitmapNumber; // at 100 %
    ImageShape shape;
    int imageCount;
};

// Indexed by ImageListId.
constexpr ImageListSource imageListSources[ImageListCount] = {
    {PlainDigitsBitmap, ImageShape::Digit, 11},
    {ActiveDigitsBitmap, ImageShape::Digit, 11},
    {RedDigitsBitmap, ImageShape::Digit, 11},
    {RedActiveDigitsBitmap, ImageShape::Digit, 11},
    {LockedDigitsBitmap, ImageShape::Digit, 11},
    {LockedActiveDigitsBitmap, ImageShape::Digit, 11},
    {RedLockedDigitsBitmap, ImageShape::Digit, 11},
    {RedLockedActiveDigitsBitmap, ImageShape::Digit, 11},
    {SumDigitsBitmap, ImageShape::Sum, 11},
    {ErrorSumDigitsBitmap, ImageShape::Sum, 11},
    {CellBackgroundsBitmap, ImageShape::Cell, 13},
    {MarkDigitsBitmap, ImageShape::Mark, 11},
    {ActiveMarkDigitsBitmap, ImageShape::Mark, 11},
    {HintProofBitmap, ImageShape::Cell, 4},
    {HintDecidedBitmap, ImageShape::Cell, 4},
    {CheckCueBitmap, ImageShape::Cell, 4},
    {HighlightDigitsBitmap, ImageShape::Digit, 11},
    {HighlightLockedDigitsBitmap, ImageShape::Digit, 11},
    {HighlightRedDigitsBitmap, ImageShape::Digit, 11},
    {HighlightRedLockedDigitsBitmap, ImageShape::Digit, 11},
    {HighlightMarkDigitsBitmap, ImageShape::Mark, 11},
    {HighlightBackgroundBitmap, ImageShape::Cell, 1},
    {HatchedClueBitmap, ImageShape::Cell, 3},
    {HatchedHorzTensBitmap, ImageShape::Sum, 11},
    {HatchedHorzOnesBitmap, ImageShape::Sum, 11},
    {HatchedVertTensBitmap, ImageShape::Sum, 11},
    {HatchedVertOnesBitmap, ImageShape::Sum, 11},
};

// Sizes come from the layout, so the same table serves every zoom. A Cell image covers the whole
// square cell.
GlyphBox imageBox(const CellLayout& layout, ImageShape shape)
{
    switch (shape) {
    case ImageShape::Digit:
        return layout.digit;
    case ImageShape::Sum:
        return layout.sum;
    case ImageShape::Mark:
        return layout.mark;
    default:
        return GlyphBox{layout.cellSize, layout.cellSize};
    }
}

// Digit strip and cell background by state: CellActive + 2 x CellLocked.
constexpr ImageListId digitStrips[4] = {PlainDigits, ActiveDigits, LockedDigits, LockedActiveDigits};

// In CellImages, 0 to 3 are the digit cell states and 8 to 11 the clue cells' error states; this
// is the last of its 13 images.
constexpr std::uint8_t BlockBackground = 12;

// Floor division, so that a rectangle reaching left of or above the board clamps to 0.
std::int32_t floorDiv(std::int32_t value, std::int32_t divisor)
{
    // Division truncates towards 0, so -1 / 25 gives 0 with a remainder and is lowered to -1,
    // while -25 / 25 is exact and stays -1.
    const std::int32_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

DigitImages digitImagesOf(const BoardCell& cell, bool highlighted)
{
    // The two flags are 1 and 2, so the masked value runs from 0 to 3 and serves directly as an
    // index. A locked active cell has 3, which picks LockedActiveDigits.
    const std::uint32_t state = cell.flags & (CellActive | CellLocked);
    DigitImages images;
    // EmptyValue becomes the blank image; a smaller value is its own image number.
    images.digitGlyph = cell.value < 10 ? cell.value : BlankGlyph;
    // One background per cell: a hint's cells, then the check's cue, then the fields' highlight.
    if (highlighted && !(state & CellActive) && !(cell.flags & HelpShown)) {
        // This strip holds a single image, so background keeps its default of 0.
        images.backgroundStrip = HighlightBackground;
        images.digitStrip = (state & CellLocked) ? HighlightLockedDigits : HighlightDigits;
        images.markStrip = HighlightMarkDigits;
        return images;
    }
    images.background = static_cast<std::uint8_t>(state);
    // The first flag that matches wins: proof before decided before the check's cue. Each of these
    // strips has four images in the order of the state, so the same index fits whichever is
    // chosen.
    images.backgroundStrip = (cell.flags & HintProof)     ? HintProofCells
                             : (cell.flags & HintDecided) ? HintDecidedCells
                             : (cell.flags & CheckCue)    ? CheckCueCells
                                                          : CellImages;
    images.digitStrip = digitStrips[state];
    // Marks are seen only on empty cells, which are never locked.
    images.markStrip = (state & CellActive) ? ActiveMarkDigits : MarkDigits;
    return images;
}

// Sums from FirstNoSum up are not shown, which also keeps the tens within 0 to 9. A direction that
// is not shown leaves its glyphs blank.
ClueImages clueImagesOf(const BoardCell& cell, ErrorMarks marks)
{
    ClueImages images;
    images.horzShown = cell.horzSum < FirstNoSum;
    if (images.horzShown) {
        const std::uint8_t tens = cell.horzSum / 10;
        // The sum to the right is aligned to its ones' place: 23 gives 2 and 3, while 7 gives a
        // blank and 7.
        images.horzTens = tens == 0 ? BlankGlyph : tens;
        images.horzOnes = cell.horzSum % 10;
    }
    images.vertShown = cell.vertSum < FirstNoSum;
    if (images.vertShown) {
        const std::uint8_t tens = cell.vertSum / 10;
        const std::uint8_t ones = cell.vertSum % 10;
        // The sum below starts at its tens' place instead, so 7 gives 7 and then a blank.
        images.vertTens = tens == 0 ? ones : tens;
        images.vertOnes = tens == 0 ? BlankGlyph : ones;
    }
    const std::uint32_t errors = cell.flags & (HorzError | VertError);
    // The error flags are 0x100 and 0x200, so the shift leaves 0 to 3 and the background runs from
    // 8 without errors to 11 with both.
    images.background = static_cast<std::uint8_t>(8 + (errors >> 8));
    images.horzStrip = images.horzOnesStrip = (errors & HorzError) ? ErrorSumDigits : SumDigits;
    images.vertStrip = images.vertOnesStrip = (errors & VertError) ? ErrorSumDigits : SumDigits;
    // Without an error the background is 8, and taking 9 from it would wrap round; hence the test
    // for errors.
    if (marks == ErrorMarks::Hatched && errors != 0) {
        images.backgroundStrip = HatchedClueCells;
        // The hatched strip has only the three error states, so 9, 10 and 11 become 0, 1 and 2.
        images.background = static_cast<std::uint8_t>(images.background - 9);
        // Only the wrong sum's digits change strips; a correct sum in the same cell keeps
        // SumDigits.
        if (errors & HorzError) {
            images.horzStrip = HatchedHorzTens;
            images.horzOnesStrip = HatchedHorzOnes;
        }
        if (errors & VertError) {
            images.vertStrip = HatchedVertTens;
            images.vertOnesStrip = HatchedVertOnes;
        }
    }
    return images;
}

bool inFieldsOf(const Board& board, CellPos active, CellPos pos)
{
    // NoCell must be ruled out first, because kindAt indexes the rows without a check.
    if (active == NoCell || board.kindAt(active) != DigitCell || board.kindAt(pos) != DigitCell)
        return false;
    // A row or column can hold several fields, so sharing it is not enough: two cells are in one
    // field when both lead to the same clue. Testing the row or column first spares most cells the
    // walk.
    return (pos.row == active.row && fieldClue(board, pos, FieldAxis::Horizontal) ==
                                         fieldClue(board, active, FieldAxis::Horizontal)) ||
           (pos.column == active.column &&
            fieldClue(board, pos, FieldAxis::Vertical) == fieldClue(board, active, FieldAxis::Vertical));
}

// zoomPercent_ takes the percentage of the set actually chosen, which can differ from the one
// asked for. Lists that are not loaded stay null, and list() dereferences without a check, so
// drawing must choose an optional strip only when its option is on.
BoardRenderer::BoardRenderer(ImageListLoader& loader, int zoomPercent, FieldHighlight highlight,
                             ErrorMarks errorMarks)
    : layout_(cellLayoutOf(cellSetForZoom(zoomPercent))), zoomPercent_(cellSetForZoom(zoomPercent).percent),
      highlightLoaded_(highlight == FieldHighlight::Loaded), errorMarks_(errorMarks)
{
    const CellSet& set = cellSetForZoom(zoomPercent);
    // Loads the ids from first up to but not including end. The enum's order therefore matters:
    // each optional group must stay contiguous, and the source table must follow the same order.
    const auto load = [&](int first, int end) {
        for (int id = first; id < end; ++id) {
            const ImageListSource& source = imageListSources[id];
            const GlyphBox box = imageBox(layout_, source.shape);
            // The table names the bitmaps for 100 %, and the set's shift leads from there to the
            // same strip at its own zoom.
            lists_[id] =
                loader.loadImageList(static_cast<std::uint16_t>(source.bitmapNumber + set.bitmapShift),
                                     box.width, box.height, source.imageCount);
        }
    };
    load(0, PlainListCount);
    if (highlightLoaded_)
        load(HighlightDigits, HatchedClueCells);
    if (errorMarks_ == ErrorMarks::Hatched)
        load(HatchedClueCells, ImageListCount);
}

void BoardRenderer::drawMarks(DrawingTarget& target, const BoardCell& cell, ImageListId strip, std::int32_t x,
                              std::int32_t y) const
{
    // The marks form a grid of three by three: digit 6 has column 5 % 3 = 2 and row 5 / 3 = 1, so
    // it lands at the right of the middle row. The digit is also its image number.
    for (unsigned digit = 1; digit <= 9; ++digit)
        if (cell.marks & digitBit(digit))
            target.drawImage(list(strip), static_cast<int>(digit),
                             x + layout_.markOrigin + static_cast<int>((digit - 1) % 3) * layout_.markStep,
                             y + layout_.markOrigin + static_cast<int>((digit - 1) / 3) * layout_.markStep);
}

void BoardRenderer::drawCell(const Board& board, DrawingTarget& target, const BoardCell& cell,
                             bool highlighted) const
{
    const Rect place = board.cellRect(cell.pos);
    const std::int32_t x = place.left;
    const std::int32_t y = place.top;
    const ImageList& cellImages = list(CellImages);
    switch (cell.kind) {
    case DigitCell: {
        // Masking the caller's wish with highlightLoaded_ keeps digitImagesOf from choosing a
        // strip that was never loaded.
        const DigitImages images = digitImagesOf(cell, highlighted && highlightLoaded_);
        // The background goes first, since it covers the whole cell and would hide the digits.
        target.drawImage(list(images.backgroundStrip), images.background, x, y);
        // Marks give way to any entered value. An empty cell without marks takes the other branch
        // and draws the blank glyph.
        if (cell.value == EmptyValue && cell.marks != 0)
            drawMarks(target, cell, images.markStrip, x, y);
        else
            target.drawImage(list(images.digitStrip), images.digitGlyph, x + layout_.digitX,
                             y + layout_.digitY);
        break;
    }
    case ClueCell: {
        const ClueImages images = clueImagesOf(cell, errorMarks_);
        target.drawImage(list(images.backgroundStrip), images.background, x, y);
        // A one-digit sum still draws two images, one of them the blank glyph.
        if (images.horzShown) {
            target.drawImage(list(images.horzStrip), images.horzTens, x + layout_.horzTensX,
                             y + layout_.horzY);
            target.drawImage(list(images.horzOnesStrip), images.horzOnes, x + layout_.horzOnesX,
                             y + layout_.horzY);
        }
        if (images.vertShown) {
            target.drawImage(list(images.vertStrip), images.vertTens, x + layout_.vertTensX,
                             y + layout_.vertY);
            target.drawImage(list(images.vertOnesStrip), images.vertOnes, x + layout_.vertOnesX,
                             y + layout_.vertY);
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

void BoardRenderer::paint(const Board& board, DrawingTarget& target, const Rect& updateRect,
                          CellPos highlightOf) const
{
    if (board.rowCount <= 0 || board.columnCount <= 0)
        return;
    // Brings the rectangle into the board's own coordinates, where cell (0, 0) starts at 0.
    const std::int32_t left = updateRect.left - board.boardRect.left;
    const std::int32_t top = updateRect.top - board.boardRect.top;
    const std::int32_t right = updateRect.right - board.boardRect.left;
    const std::int32_t bottom = updateRect.bottom - board.boardRect.top;
    const std::int32_t firstColumn = std::max(floorDiv(left, board.cellWidth), 0);
    // The right edge is exclusive: with cells of 25 pixels, 50 gives 49 / 25 = 1 and leaves column
    // 2 out. A rectangle wholly left of the board ends at column -1, so the loop draws nothing.
    const std::int32_t lastColumn = std::min(floorDiv(right - 1, board.cellWidth), board.columnCount - 1);
    const std::int32_t firstRow = std::max(floorDiv(top, board.cellHeight), 0);
    const std::int32_t lastRow = std::min(floorDiv(bottom - 1, board.cellHeight), board.rowCount - 1);
    // Cells that are only partly inside the rectangle are drawn whole. The highlight is tested
    // before inFieldsOf, so a renderer without it never walks the fields.
    for (std::int32_t r = firstRow; r <= lastRow; ++r)
        for (std::int32_t c = firstColumn; c <= lastColumn; ++c)
            drawCell(board, target, board.cellRows[r][c],
                     highlightLoaded_ &&
                         inFieldsOf(board, highlightOf,
                                    CellPos{static_cast<std::int16_t>(r), static_cast<std::int16_t>(c)}));
}

} // namespace kelvar
