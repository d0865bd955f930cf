// Digits rasterized from a font file with FreeType into glyph boxes of a given size: the digits of
// the larger cell sets, where the pixel art of the 25-pixel cells would only be enlarged.
#pragma once

#include "platform/software/RgbImage.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace kelvar::bitmaps {

class FontFile {
public:
    // Throws std::runtime_error when FreeType cannot open the font.
    explicit FontFile(const std::filesystem::path& path);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // Digits 0 to 9 as grey coverage (white ink on black) in boxes of width x height, at the
    // largest pixel size whose digits all fit inside margin pixels of every edge, each centred
    // across and all on one baseline centred down. Sixteen levels of grey: the shades that the eye
    // tells apart in a digit, and fewer bytes in the programs.
    std::array<RgbImage, 10> digits(int width, int height, int margin) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

} // namespace kelvar::bitmaps
