// The strips that every program carries beside its bitmap resources (the highlight's strips and the
// sets of the larger cells), compressed by the bitmap generator and decoded when a list is loaded.
#pragma once

#include "platform/software/RgbImage.h"

#include <cstdint>
#include <optional>
#include <span>

namespace kelvar {

struct CompressedBitmap {
    std::span<const std::uint8_t> stream; // a bitmap file in a zlib stream; empty: no such bitmap
    // The file holds grey levels to colour (InkShades.h): the strips of one glyph family share it.
    bool shaded = false;
    RgbColor ink;
    RgbColor background;
};

// Defined by the source that the bitmap generator writes.
CompressedBitmap compressedBitmap(std::uint16_t number);

// That bitmap inflated and decoded, or none.
std::optional<RgbImage> builtInBitmap(std::uint16_t number);

} // namespace kelvar
