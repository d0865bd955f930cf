// The board's bitmaps built into kelvar-puzzle, so that an installed program draws without the
// build tree.
#pragma once

#include <cstdint>
#include <span>

namespace kelvar {

// The BMP file of bitmap number, or empty when the program holds no such bitmap.
std::span<const std::uint8_t> embeddedBitmap(std::uint16_t number);

} // namespace kelvar
