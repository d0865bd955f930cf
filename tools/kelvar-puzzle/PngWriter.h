// Writes an RGB image as a PNG file.
#pragma once

#include "platform/software/RgbImage.h"

#include <optional>
#include <string>

namespace kelvar {

// Encodes the image in memory and writes it with the safe write, so a failure leaves an existing
// file whole. Why it failed, or nothing.
std::optional<std::string> writePng(const std::string& path, const RgbImage& image);

} // namespace kelvar
