// The layout of every bitmap: digit and pencil-mark strips with their colours, the thirteen cell
// backgrounds, the highlight's, the help's and the hatched error marks' strips at every cell size,
// and the About banner.
#include "BitmapSet.h"

#include "Palette.h"
#include "platform/software/InkShades.h"

#include "resources/ResourceIds.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kelvar::bitmaps {
namespace {

using namespace palette;

constexpr int cellImageCount = 13;
constexpr int bannerWidth = 139;
constexpr int bannerHeight = 32;
constexpr int glyphCount = 11; // digits 0 to 9, then a blank glyph of background only

// Copies the whole of `source` with its top-left corner at (x, y); a source too large for the
// target is an error in the art, not something to clip.
void paste(RgbImage& target, const RgbImage& source, int x, int y)
{
    if (x < 0 || y < 0 || x + source.width > target.width || y + source.height > target.height)
        throw std::runtime_error("a picture does not fit where it goes");
    for (int sy = 0; sy < source.height; ++sy)
        for (int sx = 0; sx < source.width; ++sx)
            target.at(x + sx, y + sy) = source.at(sx, sy);
}

RgbImage drawnStrip(const DigitGlyphs& glyphs, RgbColor ink, RgbColor background)
{
    RgbImage strip(glyphs.box.width * glyphCount, glyphs.box.height, background);
    for (int digit = 0; digit < 10; ++digit) {
        const RgbImage glyph = glyphs.draw(digit, ink, background);
        if (glyph.width != glyphs.box.width || glyph.height != glyphs.box.height)
            throw std::runtime_error("digit glyph " + std::to_string(digit) + " is not " +
                                     std::to_string(glyphs.box.width) + " x " +
                                     std::to_string(glyphs.box.height));
        paste(strip, glyph, digit * glyphs.box.width, 0);
    }
    return strip;
}

NumberedBitmap digitStrip(int number, const DigitGlyphs& glyphs, RgbColor ink, RgbColor background)
{
    if (!glyphs.grey)
        return {number, drawnStrip(glyphs, ink, background), std::nullopt};
    RgbImage greys = drawnStrip(glyphs, white, black);
    RgbImage image = recoloured(greys, ink, background);
    return {number, std::move(image), Shading{std::move(greys), ink, background}};
}

// The pixel art's glyphs of the 25-pixel cells.
DigitGlyphs artGlyphs(const ArtFile& glyphs, GlyphBox box)
{
    return {box, [&glyphs](int digit, RgbColor ink, RgbColor background) {
                return renderShaded(glyphs.picture(std::to_string(digit)), ink, background);
            }};
}

DigitGlyphs fontGlyphs(const FontFile& font, GlyphBox box, int margin)
{
    return {
        box,
        [digits = font.digits(box.width, box.height, margin)](int digit, RgbColor ink, RgbColor background) {
            return recoloured(digits[static_cast<std::size_t>(digit)], ink, background);
        },
        true};
}

// Where a pixel of a clue cell's inside lies: on the diagonal, right of it (the row's sum) or left
// of it (the column's). The diagonal is `line` pixels across, centred on x == y.
enum class ClueArea { Diagonal, Horz, Vert };

ClueArea clueAreaOf(int x, int y, int line)
{
    const int d = x - y;
    if (d > line / 2)
        return ClueArea::Horz;
    if (d < -((line - 1) / 2))
        return ClueArea::Vert;
    return ClueArea::Diagonal;
}

RgbColor cellInside(int image, int x, int y, int line)
{
    if (image < 8)
        return image % 4 == 1 ? blue : image % 4 == 3 ? lightGrey : black;
    if (image == 12)
        return darkGreen;
    const bool horzError = image == 9 || image == 11; // the triangle right of the diagonal
    const bool vertError = image == 10 || image == 11;
    switch (clueAreaOf(x, y, line)) {
    case ClueArea::Horz:
        return horzError ? darkRed : darkGreen;
    case ClueArea::Vert:
        return vertError ? darkRed : darkGreen;
    default:
        return lightGrey;
    }
}

// A sunken frame: dark top and left edges, light bottom and right edges.
RgbColor framePixel(const CellLayout& layout, int x, int y, RgbColor inside)
{
    if (x < layout.line || y < layout.line)
        return darkGrey;
    if (x >= layout.cellSize - layout.line || y >= layout.cellSize - layout.line)
        return lightGrey;
    return inside;
}

RgbImage cellBackgrounds(const CellLayout& layout)
{
    const int size = layout.cellSize;
    RgbImage strip(size * cellImageCount, size, black);
    for (int image = 0; image < cellImageCount; ++image)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                strip.at(image * size + x, y) =
                    framePixel(layout, x, y, cellInside(image, x, y, layout.line));
    return strip;
}

// The digit cell of the active cell's fields: one image, since plain and locked cells that are not
// active share their black background.
RgbImage highlightBackground(const CellLayout& layout)
{
    RgbImage cell(layout.cellSize, layout.cellSize);
    for (int y = 0; y < layout.cellSize; ++y)
        for (int x = 0; x < layout.cellSize; ++x)
            cell.at(x, y) = framePixel(layout, x, y, highlight);
    return cell;
}

// The help's backgrounds go over the four digit-cell backgrounds (plain, active, locked, locked and
// active) and leave free the places of the digit and of the marks.
constexpr int digitCellStates = 4;

// A hint's cells: the frame becomes a ring two lines wide, dashed for the proving cells and whole
// for the decided ones, so that the two tell apart by shape as well as by colour.
RgbColor hintPixel(const CellLayout& layout, int image, int x, int y, bool dashed)
{
    const RgbColor plain = framePixel(layout, x, y, cellInside(image, x, y, layout.line));
    const int ring = 2 * layout.line;
    const bool onRing = x < ring || y < ring || x >= layout.cellSize - ring || y >= layout.cellSize - ring;
    if (!onRing || (dashed && (x + y) / scaledFigure(3, layout.cellSize) % 2 == 1))
        return plain;
    return dashed ? orange : cyan;
}

// The check's cue: a red triangle in the top-right corner inside the frame, edged in white along
// its long side.
RgbColor cuePixel(const CellLayout& layout, int image, int x, int y)
{
    const RgbColor plain = framePixel(layout, x, y, cellInside(image, x, y, layout.line));
    const int side = scaledFigure(7, layout.cellSize);
    const int fromRight = layout.cellSize - 1 - layout.line - x;
    const int fromTop = y - layout.line;
    if (fromRight < 0 || fromTop < 0 || fromRight + fromTop >= side)
        return plain;
    return fromRight + fromTop >= side - layout.line ? white : red;
}

template <class Pixel> RgbImage helpBackgrounds(const CellLayout& layout, Pixel pixel)
{
    const int size = layout.cellSize;
    RgbImage strip(size * digitCellStates, size, black);
    for (int image = 0; image < digitCellStates; ++image)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                strip.at(image * size + x, y) = pixel(image, x, y);
    return strip;
}

// The error marks' hatching: lines across the diagonal, a line wide and four lines' room apart,
// over a wrong sum's triangle inside the frame.
bool onHatching(const CellLayout& layout, int x, int y)
{
    return (x + y) % scaledFigure(4, layout.cellSize) < layout.line;
}

RgbColor hatchedCluePixel(const CellLayout& layout, int image, int x, int y)
{
    const RgbColor plain = framePixel(layout, x, y, cellInside(image, x, y, layout.line));
    return plain == darkRed && onHatching(layout, x, y) ? hatching : plain;
}

// The three wrong clues' backgrounds, as images 9 to 11 of the plain strip.
RgbImage hatchedClueBackgrounds(const CellLayout& layout)
{
    constexpr int firstError = 9;
    constexpr int errorImages = 3;
    const int size = layout.cellSize;
    RgbImage strip(size * errorImages, size, black);
    for (int image = 0; image < errorImages; ++image)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                strip.at(image * size + x, y) = hatchedCluePixel(layout, firstError + image, x, y);
    return strip;
}

// A wrong sum's digits for the box at (boxX, boxY) of the cell: the hatching of the triangle runs on
// behind them, and stops a line short of the ink so that the digit keeps its dark red edge.
NumberedBitmap hatchedSumStrip(int number, const CellLayout& layout, const DigitGlyphs& glyphs, int boxX,
                               int boxY)
{
    const int width = glyphs.box.width;
    const int height = glyphs.box.height;
    RgbImage strip(width * glyphCount, height);
    for (int glyph = 0; glyph < glyphCount; ++glyph) {
        const RgbImage levels =
            glyph < 10 ? glyphs.draw(glyph, white, black) : RgbImage(width, height, black);
        const auto nearInk = [&](int x, int y) {
            for (int dy = -layout.line; dy <= layout.line; ++dy)
                for (int dx = -layout.line; dx <= layout.line; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < width && y + dy < height &&
                        levels.at(x + dx, y + dy).red != 0)
                        return true;
            return false;
        };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool hatched = !nearInk(x, y) && onHatching(layout, boxX + x, boxY + y);
                strip.at(glyph * width + x, y) =
                    inkShade(hatched ? hatching : darkRed, yellow, levels.at(x, y).red);
            }
    }
    return {number, std::move(strip), std::nullopt};
}

// The board's strips of one size, by their 100 % numbers.
std::vector<NumberedBitmap> boardStrips(const CellLayout& layout, const BoardGlyphs& glyphs)
{
    std::vector<NumberedBitmap> bitmaps;
    const auto add = [&](int number, const DigitGlyphs& family, RgbColor ink, RgbColor background) {
        bitmaps.push_back(digitStrip(number, family, ink, background));
    };
    add(IDB_PLAIN_DIGITS, glyphs.large, brightGreen, black);
    add(IDB_ACTIVE_DIGITS, glyphs.large, yellow, blue);
    add(IDB_LOCKED_DIGITS, glyphs.large, lightGrey, black);
    add(IDB_LOCKED_ACTIVE_DIGITS, glyphs.large, black, lightGrey);
    add(IDB_SUM_DIGITS, glyphs.sums, white, darkGreen);
    add(IDB_ERROR_SUM_DIGITS, glyphs.sums, yellow, darkRed);
    bitmaps.push_back({IDB_CELL_BACKGROUNDS, cellBackgrounds(layout), std::nullopt});
    add(IDB_RED_DIGITS, glyphs.large, red, black);
    add(IDB_RED_ACTIVE_DIGITS, glyphs.large, red, blue);
    add(IDB_RED_LOCKED_DIGITS, glyphs.large, red, black);
    add(IDB_RED_LOCKED_ACTIVE_DIGITS, glyphs.large, red, lightGrey);
    // Pencil marks stand only on empty cells: the plain one and the active one.
    add(IDB_MARK_DIGITS, glyphs.marks, brightGreen, black);
    add(IDB_ACTIVE_MARK_DIGITS, glyphs.marks, yellow, blue);
    // The cells of the active cell's two fields, never active themselves.
    add(IDB_HIGHLIGHT_DIGITS, glyphs.large, brightGreen, highlight);
    add(IDB_HIGHLIGHT_LOCKED_DIGITS, glyphs.large, lightGrey, highlight);
    add(IDB_HIGHLIGHT_RED_DIGITS, glyphs.large, red, highlight);
    add(IDB_HIGHLIGHT_RED_LOCKED_DIGITS, glyphs.large, red, highlight);
    add(IDB_HIGHLIGHT_MARK_DIGITS, glyphs.marks, brightGreen, highlight);
    bitmaps.push_back({IDB_HIGHLIGHT_BACKGROUND, highlightBackground(layout), std::nullopt});
    // The help's cells: a hint's proving and decided ones, and the check's cue.
    bitmaps.push_back({IDB_HINT_PROOF_CELLS,
                       helpBackgrounds(layout, [&](int image, int x,
                                                   int y) { return hintPixel(layout, image, x, y, true); }),
                       std::nullopt});
    bitmaps.push_back({IDB_HINT_DECIDED_CELLS,
                       helpBackgrounds(layout, [&](int image, int x,
                                                   int y) { return hintPixel(layout, image, x, y, false); }),
                       std::nullopt});
    bitmaps.push_back(
        {IDB_CHECK_CUE_CELLS,
         helpBackgrounds(layout, [&](int image, int x, int y) { return cuePixel(layout, image, x, y); }),
         std::nullopt});
    // The error marks for a player who tells the colours apart badly.
    bitmaps.push_back({IDB_HATCHED_CLUE_CELLS, hatchedClueBackgrounds(layout), std::nullopt});
    bitmaps.push_back(
        hatchedSumStrip(IDB_HATCHED_HORZ_TENS, layout, glyphs.sums, layout.horzTensX, layout.horzY));
    bitmaps.push_back(
        hatchedSumStrip(IDB_HATCHED_HORZ_ONES, layout, glyphs.sums, layout.horzOnesX, layout.horzY));
    bitmaps.push_back(
        hatchedSumStrip(IDB_HATCHED_VERT_TENS, layout, glyphs.sums, layout.vertTensX, layout.vertY));
    bitmaps.push_back(
        hatchedSumStrip(IDB_HATCHED_VERT_ONES, layout, glyphs.sums, layout.vertOnesX, layout.vertY));
    return bitmaps;
}

RgbImage cellPicture(const ArtSources& sources, const char* size)
{
    return renderColoured(sources.cellPicture.picture(size), sources.cellPicture.legend());
}

// The cell at the left, the name centred in the room to its right.
RgbImage banner(const ArtSources& sources)
{
    RgbImage result(bannerWidth, bannerHeight, white);
    const RgbImage cell = cellPicture(sources, "32");
    paste(result, cell, 0, 0);

    const RgbImage word = renderShaded(sources.bannerWord.picture("Kelvar"), black, white);
    paste(result, word, cell.width + (bannerWidth - cell.width - word.width) / 2,
          (bannerHeight - word.height) / 2);
    return result;
}

} // namespace

std::vector<NumberedBitmap> makeBitmaps(const ArtSources& sources)
{
    const CellLayout layout = cellLayoutOf(cellSets.front());
    const BoardGlyphs glyphs{artGlyphs(sources.largeDigits, layout.digit),
                             artGlyphs(sources.smallDigits, layout.sum),
                             artGlyphs(sources.markDigits, layout.mark)};
    std::vector<NumberedBitmap> bitmaps = boardStrips(layout, glyphs);
    bitmaps.push_back({IDB_BANNER, banner(sources), std::nullopt});
    std::sort(bitmaps.begin(), bitmaps.end(),
              [](const NumberedBitmap& a, const NumberedBitmap& b) { return a.number < b.number; });
    return bitmaps;
}

std::vector<NumberedBitmap> makeZoomedBitmaps(const CellSet& set, const ZoomFonts& fonts)
{
    const CellLayout layout = cellLayoutOf(set);
    // The marks' boxes are small: their digits may touch the box, the cell's room keeps them apart.
    const BoardGlyphs glyphs{fontGlyphs(fonts.digits, layout.digit, layout.line),
                             fontGlyphs(fonts.digits, layout.sum, 0),
                             fontGlyphs(fonts.marks, layout.mark, 0)};
    std::vector<NumberedBitmap> bitmaps = boardStrips(layout, glyphs);
    for (NumberedBitmap& bitmap : bitmaps)
        bitmap.number += set.bitmapShift;
    return bitmaps;
}

std::vector<RgbImage> makeIconPictures(const ArtSources& sources)
{
    return {cellPicture(sources, "32"), cellPicture(sources, "16")};
}

std::vector<RgbImage> makeWebAppIcons(const ArtFile& cellArt)
{
    const RgbImage large = renderColoured(cellArt.picture("32"), cellArt.legend());
    return {enlarged(large, 6), enlarged(large, 16)};
}

RgbImage enlarged(const RgbImage& picture, int factor)
{
    RgbImage large(picture.width * factor, picture.height * factor);
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x)
            large.at(x, y) = picture.at(x / factor, y / factor);
    return large;
}

std::vector<RgbImage> makeThemeIcons(const ArtSources& sources)
{
    const RgbImage small = cellPicture(sources, "16");
    const RgbImage large = cellPicture(sources, "32");
    // 48 is no multiple of 32: it comes from the small picture, the rest from the large one.
    return {small, large, enlarged(small, 3), enlarged(large, 2), enlarged(large, 4), enlarged(large, 8)};
}

} // namespace kelvar::bitmaps
