// Encoding images as the Windows device-independent bitmap files that the resource compiler
// embeds: 8-bit palette BMP files and 16-colour icon files.
#pragma once

#include "platform/software/RgbImage.h"

#include <cstdint>
#include <vector>

namespace kelvar::bitmaps {

// Uncompressed, bottom-up, a 256-entry palette holding the image's colours in the order they
// first occur (top row first), unused entries black. Throws when the image has over 256 colours.
std::vector<std::uint8_t> encodeBmp8(const RgbImage& image);

// One 4-bit image per picture, in the given order, on the standard 16-colour palette, fully
// opaque. Throws when a colour is not in that palette or a picture is larger than 256 pixels.
std::vector<std::uint8_t> encodeIcon16(const std::vector<RgbImage>& pictures);

} // namespace kelvar::bitmaps
