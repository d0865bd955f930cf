// The 8-bit palette BMP reader: every header field is checked against the file's length before
// any pixel is read.
#include "platform/software/BmpReader.h"

#include <vector>

namespace kelvar {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
// Far above any bitmap of this program; keeps a corrupt header from asking for gigabytes.
constexpr std::int32_t MaxSide = 1 << 14;

// Joins the bytes lowest first, so neither alignment nor the host's byte order matters. The span
// does not check its index: callers must know that at + 3 lies inside it.
std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
}

std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::optional<RgbImage> fail(std::string* error, const char* message)
{
    if (error)
        *error = message;
    return std::nullopt;
}

} // namespace

std::optional<RgbImage> decodeBmp(std::span<const std::uint8_t> bytes, std::string* error)
{
    if (bytes.size() < FileHeaderSize + InfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return fail(error, "not a BMP file");
    const std::uint32_t pixelOffset = readU32(bytes, 10);
    const std::uint32_t headerSize = readU32(bytes, 14);
    const auto width = static_cast<std::int32_t>(readU32(bytes, 18));
    const auto height = static_cast<std::int32_t>(readU32(bytes, 22));
    // The size check above keeps this subtraction from wrapping, and this test in turn keeps
    // paletteOffset within the file.
    if (headerSize < InfoHeaderSize || headerSize > bytes.size() - FileHeaderSize)
        return fail(error, "unsupported BMP header");
    if (readU16(bytes, 26) != 1 || readU16(bytes, 28) != 8)
        return fail(error, "not an 8-bit palette bitmap");
    if (readU32(bytes, 30) != 0)
        return fail(error, "compressed bitmaps are not supported");
    if (width <= 0 || width > MaxSide || height == 0 || height > MaxSide || height < -MaxSide)
        return fail(error, "bitmap size out of range");
    const std::uint32_t colorsUsed = readU32(bytes, 46);
    // A count of zero stands for the full 256 entries.
    const std::uint32_t paletteSize = colorsUsed == 0 ? 256 : colorsUsed;
    if (paletteSize > 256)
        return fail(error, "palette too large");
    const std::size_t paletteOffset = FileHeaderSize + headerSize;
    if (paletteSize * 4 > bytes.size() - paletteOffset)
        return fail(error, "palette beyond the end of the file");

    std::vector<RgbColor> palette(paletteSize);
    for (std::size_t i = 0; i < paletteSize; ++i) {
        const std::size_t at = paletteOffset + 4 * i;
        // Entries are stored as blue, green, red and a fourth byte that is skipped.
        palette[i] = RgbColor{bytes[at + 2], bytes[at + 1], bytes[at]};
    }

    // A positive height means that the last row of the picture is stored first; a negative one
    // means top row first.
    const bool bottomUp = height > 0;
    const int rows = bottomUp ? height : -height;
    // Stored rows are padded to a multiple of four bytes: a width of 5 gives 8, and a width of 8
    // stays 8.
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    // The offset is tested first so that the subtraction cannot wrap. With both sides at most
    // 16384, the product is at most 2^28.
    if (pixelOffset > bytes.size() || stride * static_cast<std::size_t>(rows) > bytes.size() - pixelOffset)
        return fail(error, "pixel data beyond the end of the file");

    RgbImage image(width, rows);
    for (int row = 0; row < rows; ++row) {
        const std::size_t line =
            pixelOffset + stride * static_cast<std::size_t>(bottomUp ? rows - 1 - row : row);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t index = bytes[line + static_cast<std::size_t>(x)];
            // A palette may have fewer than 256 entries, so an index byte can point past it.
            if (index >= paletteSize)
                return fail(error, "pixel outside the palette");
            image.at(x, row) = palette[index];
        }
    }
    return image;
}

} // namespace kelvar
