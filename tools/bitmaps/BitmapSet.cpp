// The layout of every bitmap: digit and pencil-mark strips with their colours, the thirteen cell backgrounds
// and the About banner.
#include "BitmapSet.h"

#include "Palette.h"

#include "resources/ResourceIds.h"

#include <stdexcept>
#include <string>

namespace kelvar::bitmaps {
namespace {

using namespace palette;

constexpr int cellSize = 25;
constexpr int cellImageCount = 13;
constexpr int bannerWidth = 139;
constexpr int bannerHeight = 32;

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

// Digits 0 to 9, then a blank glyph of background only.
RgbImage digitStrip(const ArtFile& glyphs, int width, int height, RgbColor ink, RgbColor background)
{
    constexpr int glyphCount = 11;
    RgbImage strip(width * glyphCount, height, background);
    for (int digit = 0; digit < 10; ++digit) {
        const ArtPicture& glyph = glyphs.picture(std::to_string(digit));
        if (glyph.width() != width || glyph.height() != height)
            throw std::runtime_error("digit glyph " + std::to_string(digit) + " is not " +
                                     std::to_string(width) + " x " + std::to_string(height));
        paste(strip, renderShaded(glyph, ink, background), digit * width, 0);
    }
    return strip;
}

RgbColor cellInside(int image, int x, int y)
{
    if (image < 8)
        return image % 4 == 1 ? blue : image % 4 == 3 ? lightGrey : black;
    if (image == 12)
        return darkGreen;
    if (x == y)
        return lightGrey;
    const bool horzError = image == 9 || image == 11; // the triangle right of the diagonal
    const bool vertError = image == 10 || image == 11;
    if (x > y)
        return horzError ? darkRed : darkGreen;
    return vertError ? darkRed : darkGreen;
}

// A sunken one-pixel frame: dark top and left edges, light bottom and right edges.
RgbColor cellPixel(int image, int x, int y)
{
    if (x == 0 || y == 0)
        return darkGrey;
    if (x == cellSize - 1 || y == cellSize - 1)
        return lightGrey;
    return cellInside(image, x, y);
}

RgbImage cellBackgrounds()
{
    RgbImage strip(cellSize * cellImageCount, cellSize, black);
    for (int image = 0; image < cellImageCount; ++image)
        for (int y = 0; y < cellSize; ++y)
            for (int x = 0; x < cellSize; ++x)
                strip.at(image * cellSize + x, y) = cellPixel(image, x, y);
    return strip;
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
    const auto large = [&](RgbColor ink, RgbColor background) {
        return digitStrip(sources.largeDigits, 10, 19, ink, background);
    };
    const auto small = [&](RgbColor ink, RgbColor background) {
        return digitStrip(sources.smallDigits, 5, 9, ink, background);
    };
    const auto marks = [&](RgbColor ink, RgbColor background) {
        return digitStrip(sources.markDigits, 7, 7, ink, background);
    };
    std::vector<NumberedBitmap> bitmaps;
    bitmaps.push_back({IDB_PLAIN_DIGITS, large(brightGreen, black)});
    bitmaps.push_back({IDB_ACTIVE_DIGITS, large(yellow, blue)});
    bitmaps.push_back({IDB_LOCKED_DIGITS, large(lightGrey, black)});
    bitmaps.push_back({IDB_LOCKED_ACTIVE_DIGITS, large(black, lightGrey)});
    bitmaps.push_back({IDB_SUM_DIGITS, small(white, darkGreen)});
    bitmaps.push_back({IDB_ERROR_SUM_DIGITS, small(yellow, darkRed)});
    bitmaps.push_back({IDB_CELL_BACKGROUNDS, cellBackgrounds()});
    bitmaps.push_back({IDB_RED_DIGITS, large(red, black)});
    bitmaps.push_back({IDB_RED_ACTIVE_DIGITS, large(red, blue)});
    bitmaps.push_back({IDB_RED_LOCKED_DIGITS, large(red, black)});
    bitmaps.push_back({IDB_RED_LOCKED_ACTIVE_DIGITS, large(red, lightGrey)});
    bitmaps.push_back({IDB_BANNER, banner(sources)});
    // Pencil marks stand only on empty cells: the plain one and the active one.
    bitmaps.push_back({IDB_MARK_DIGITS, marks(brightGreen, black)});
    bitmaps.push_back({IDB_ACTIVE_MARK_DIGITS, marks(yellow, blue)});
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
