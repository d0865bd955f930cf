// Digits rasterized with FreeType's anti-aliasing, placed by their ink boxes, not by the font's
// advances, so that every digit of a strip stands in the same place.
#include "FontGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace kelvar::bitmaps {

struct FontFile::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Face()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

namespace {

// The glyph's rendering at the face's current size, and its ink box relative to the pen.
struct RenderedDigit {
    RgbImage coverage; // grey levels
    int left = 0;      // from the pen to the first column
    int top = 0;       // from the baseline up to the first row
};

RenderedDigit renderDigit(FT_Face face, int digit)
{
    if (FT_Load_Char(face, static_cast<FT_ULong>('0') + static_cast<FT_ULong>(digit),
                     FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
        throw std::runtime_error("the font has no digit " + std::to_string(digit));
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    RenderedDigit rendered;
    rendered.coverage = RgbImage(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int row = 0; row < rendered.coverage.height; ++row)
        for (int column = 0; column < rendered.coverage.width; ++column) {
            const int level = bitmap.buffer[row * bitmap.pitch + column];
            const auto grey = static_cast<std::uint8_t>((level * 15 + 127) / 255 * 17);
            rendered.coverage.at(column, row) = RgbColor{grey, grey, grey};
        }
    rendered.left = face->glyph->bitmap_left;
    rendered.top = face->glyph->bitmap_top;
    return rendered;
}

} // namespace

FontFile::FontFile(const std::filesystem::path& path) : face_(std::make_unique<Face>())
{
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Face(face_->library, path.string().c_str(), 0, &face_->face) != 0)
        throw std::runtime_error("cannot open the font " + path.string());
}

FontFile::~FontFile() = default;

std::array<RgbImage, 10> FontFile::digits(int width, int height, int margin) const
{
    // The tallest digits that fit, then the widest at that height: a narrow box takes narrowed
    // digits rather than small ones.
    const auto render = [this](int pixelWidth, int pixelHeight) {
        FT_Set_Pixel_Sizes(face_->face, static_cast<FT_UInt>(pixelWidth), static_cast<FT_UInt>(pixelHeight));
        std::array<RenderedDigit, 10> rendered;
        for (int digit = 0; digit < 10; ++digit)
            rendered[digit] = renderDigit(face_->face, digit);
        return rendered;
    };
    const auto extent = [](const std::array<RenderedDigit, 10>& rendered) {
        int ascent = 0;
        int descent = 0;
        int widest = 0;
        for (const RenderedDigit& digit : rendered) {
            ascent = std::max(ascent, digit.top);
            descent = std::max(descent, digit.coverage.height - digit.top);
            widest = std::max(widest, digit.coverage.width);
        }
        return std::array<int, 3>{ascent, descent, widest};
    };
    int pixelHeight = height;
    while (pixelHeight > 1) {
        const std::array<int, 3> e = extent(render(pixelHeight, pixelHeight));
        if (e[0] + e[1] <= height - 2 * margin)
            break;
        --pixelHeight;
    }
    for (int pixelWidth = pixelHeight; pixelWidth > 1; --pixelWidth) {
        const std::array<RenderedDigit, 10> rendered = render(pixelWidth, pixelHeight);
        const auto [ascent, descent, widest] = extent(rendered);
        if (widest > width - 2 * margin || ascent + descent > height - 2 * margin)
            continue;
        const int baseline = (height - ascent - descent) / 2 + ascent;
        std::array<RgbImage, 10> boxes;
        for (int digit = 0; digit < 10; ++digit) {
            const RgbImage& ink = rendered[digit].coverage;
            RgbImage& box = boxes[digit];
            box = RgbImage(width, height);
            const int x0 = (width - ink.width) / 2;
            const int y0 = baseline - rendered[digit].top;
            for (int y = 0; y < ink.height; ++y)
                for (int x = 0; x < ink.width; ++x)
                    box.at(x0 + x, y0 + y) = ink.at(x, y);
        }
        return boxes;
    }
    throw std::runtime_error("no size of the font fits its digits in " + std::to_string(width) + " x " +
                             std::to_string(height));
}

} // namespace kelvar::bitmaps
