// Reads uncompressed 8-bit palette BMP files (BITMAPINFOHEADER or a later version of it) into RGB.
#pragma once

#include "platform/software/RgbImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kelvar {

// Any file that is not such a bitmap, or whose data does not fit its headers, gives none and a
// message in *error (when given).
std::optional<RgbImage> decodeBmp(std::span<const std::uint8_t> bytes, std::string* error);
std::optional<RgbImage> readBmpFile(const std::string& path, std::string* error);

} // namespace kelvar
