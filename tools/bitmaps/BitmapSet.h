// Composing the program's fourteen bitmaps and its icon pictures from the pixel-art sources.
#pragma once

#include "ArtFile.h"
#include "platform/software/RgbImage.h"

#include <vector>

namespace kelvar::bitmaps {

struct ArtSources {
    ArtFile largeDigits; // pictures "0" to "9", 10 x 19
    ArtFile smallDigits; // pictures "0" to "9", 5 x 9, full ink or none
    ArtFile markDigits;  // pictures "0" to "9", 7 x 7, full ink or none
    ArtFile cellPicture; // pictures "32" and "16" with their legend: the icon's cell
    ArtFile bannerWord;  // picture "Kelvar": the name, ink only
};

struct NumberedBitmap {
    int number; // the resource number
    RgbImage image;
};

// Bitmaps IDB_PLAIN_DIGITS (1000) to IDB_ACTIVE_MARK_DIGITS (1013) in number order.
std::vector<NumberedBitmap> makeBitmaps(const ArtSources& sources);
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
