// Writes an RGB image as a PNG file.
#pragma once

#include "platform/software/RgbImage.h"

#include <string>

namespace kelvar {

// The empty string on success, otherwise what went wrong.
std::string writePng(const std::string& path, const RgbImage& image);

} // namespace kelvar
