// The icon as a scalable picture for desktop icon themes: the pixel art itself, drawn sharp at
// any size.
#pragma once

#include "platform/software/RgbImage.h"

#include <string>

namespace kelvar::bitmaps {

// An SVG document of width x height units holding one 1 x 1 square per pixel, filled with that
// pixel's colour as #rrggbb, row by row from the top left.
std::string encodeSvg(const RgbImage& image);

} // namespace kelvar::bitmaps
