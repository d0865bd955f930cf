// The C++ source that builds the strips without resources of their own into the programs: each
// bitmap file deflated (zlib format) into a byte array, found by its number.
#pragma once

#include "BitmapSet.h"

#include <string>
#include <vector>

namespace kelvar::bitmaps {

// A definition of kelvar::compressedBitmap (platform/software/CompressedBitmaps.h) over bitmaps,
// each encoded with encodeBmp8 and compressed at zlib's best level.
std::string compressedBitmapsSource(const std::vector<NumberedBitmap>& bitmaps);

} // namespace kelvar::bitmaps
