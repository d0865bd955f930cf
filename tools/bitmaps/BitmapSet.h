// Composing the program's bitmaps and its icon pictures: the 25-pixel cells from the pixel-art
// sources, the larger cells from a font.
#pragma once

#include "ArtFile.h"
#include "FontGlyphs.h"
#include "platform/CellArt.h"
#include "platform/software/RgbImage.h"

#include <functional>
#include <optional>
#include <vector>

namespace kelvar::bitmaps {

struct ArtSources {
    ArtFile largeDigits; // pictures "0" to "9", 10 x 19
    ArtFile smallDigits; // pictures "0" to "9", 5 x 9, full ink or none
    ArtFile markDigits;  // pictures "0" to "9", 7 x 7, full ink or none
    ArtFile cellPicture; // pictures "32" and "16" with their legend: the icon's cell
    ArtFile bannerWord;  // picture "Kelvar": the name, ink only
};

// A strip that is its grey glyphs coloured (platform/software/InkShades.h).
struct Shading {
    RgbImage greys;
    RgbColor ink;
    RgbColor background;
};

struct NumberedBitmap {
    int number; // the resource number
    RgbImage image;
    std::optional<Shading> shading; // font digits only
};

// One family of digit glyphs drawn into boxes of one size; grey when the glyphs are shades of
// grey that any ink and background colour.
struct DigitGlyphs {
    GlyphBox box;
    std::function<RgbImage(int digit, RgbColor ink, RgbColor background)> draw;
    bool grey = false;
};

struct BoardGlyphs {
    DigitGlyphs large; // a digit cell's value
    DigitGlyphs sums;  // a clue's digits
    DigitGlyphs marks; // pencil marks
};

struct ZoomFonts {
    const FontFile& digits; // values and sums
    const FontFile& marks;
};

// Bitmaps IDB_PLAIN_DIGITS (1000) to IDB_HATCHED_VERT_ONES (1034) in number order: the 25-pixel
// cells' strips (the highlight's at 1014 to 1019, the help's from 1020, the hatched error marks'
// from 1030) and the About banner.
std::vector<NumberedBitmap> makeBitmaps(const ArtSources& sources);
// The board's strips of a larger set, at their numbers in that set (no banner).
std::vector<NumberedBitmap> makeZoomedBitmaps(const CellSet& set, const ZoomFonts& fonts);
// The icon's 32 x 32 and 16 x 16 pictures, in that order.
std::vector<RgbImage> makeIconPictures(const ArtSources& sources);
// The icon at the sizes desktop icon themes ask for, 16 to 256 pixels, smallest first: each
// picture of the art enlarged by a whole factor, pixel by pixel, so the pixel art stays sharp.
std::vector<RgbImage> makeThemeIcons(const ArtSources& sources);
// The icon as a web app's install icons, 192 and 512 pixels: the large picture of the cell's art
// enlarged by whole factors.
std::vector<RgbImage> makeWebAppIcons(const ArtFile& cellArt);
// Every pixel of picture as a factor x factor square.
RgbImage enlarged(const RgbImage& picture, int factor);

} // namespace kelvar::bitmaps
