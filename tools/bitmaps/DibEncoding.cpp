// BMP and ICO byte layouts: headers, palettes and padded bottom-up pixel rows.
#include "DibEncoding.h"

#include <algorithm>
#include <stdexcept>

namespace kelvar::bitmaps {
namespace {

// Builds BMP and ICO files as byte vectors, written front to back in little-endian order. Both
// encoders settle sizes and offsets by arithmetic before writing the headers that hold them, then
// share the same header, palette and pixel writers. Those sizes must agree with what the writers
// really append, so a change to a layout has to be made in both places. The BMP encoder collects
// its palette from the image, while the icon encoder uses a fixed one and refuses colours outside
// it.
class ByteWriter {
public:
    void u8(std::uint32_t v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
    void u16(std::uint32_t v)
    {
        u8(v & 0xFF);
        u8(v >> 8);
    }
    void u32(std::uint32_t v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

constexpr std::uint32_t infoHeaderSize = 40;

std::uint32_t rowStride(int width, int bitsPerPixel)
{
    // Rows are padded to a multiple of 4 bytes, so the bits are rounded up to whole 32-bit words.
    // At 8 bits a width of 25 gives (200 + 31) / 32 = 7 words, or 28 bytes; at 1 bit a width of 16
    // gives 4 bytes.
    return ((static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31) / 32) * 4;
}

void writeInfoHeader(ByteWriter& out, int width, int height, int bitsPerPixel, std::uint32_t imageBytes,
                     std::uint32_t coloursUsed)
{
    // The fields written here add up to the 40 bytes announced first. A positive height means the
    // bottom row comes first, which is the order writePixels uses.
    out.u32(infoHeaderSize);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height));
    out.u16(1); // planes
    out.u16(static_cast<std::uint32_t>(bitsPerPixel));
    out.u32(0); // BI_RGB
    out.u32(imageBytes);
    out.u32(2835); // 72 dpi, informational only
    out.u32(2835);
    out.u32(coloursUsed);
    out.u32(0);
}

void writePalette(ByteWriter& out, const std::vector<RgbColor>& palette, std::size_t entries)
{
    for (std::size_t i = 0; i < entries; ++i) {
        // Entries are stored as blue, green, red and a zero byte. Filling up to the full count
        // keeps the pixel data at its computed offset even when the image has few colours.
        const RgbColor c = i < palette.size() ? palette[i] : RgbColor{};
        out.u8(c.blue);
        out.u8(c.green);
        out.u8(c.red);
        out.u8(0);
    }
}

std::uint32_t indexIn(const std::vector<RgbColor>& palette, RgbColor colour)
{
    // Only an exact match counts; no nearest colour is looked for.
    const auto found = std::find(palette.begin(), palette.end(), colour);
    if (found == palette.end())
        throw std::runtime_error("colour not in the palette");
    return static_cast<std::uint32_t>(found - palette.begin());
}

// Packs palette indices of `bitsPerPixel` (4 or 8) into padded rows, bottom row first.
void writePixels(ByteWriter& out, const RgbImage& image, const std::vector<RgbColor>& palette,
                 int bitsPerPixel)
{
    const std::uint32_t stride = rowStride(image.width, bitsPerPixel);
    for (int y = image.height - 1; y >= 0; --y) {
        // Starting from zero clears the padding and lets the 4-bit branch combine two pixels with
        // |=.
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t index = indexIn(palette, image.at(x, y));
            if (bitsPerPixel == 8)
                row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(index);
            else
                row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 ? index : index << 4);
        }
        out.bytes().insert(out.bytes().end(), row.begin(), row.end());
    }
}

const std::vector<RgbColor>& standardPalette16()
{
    // The order is part of the format, since pixels store positions in this table: light grey is 7
    // and dark grey 8.
    static const std::vector<RgbColor> palette{
        {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
        {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
        {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    return palette;
}

} // namespace

std::vector<std::uint8_t> encodeBmp8(const RgbImage& image)
{
    std::vector<RgbColor> palette;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (std::find(palette.begin(), palette.end(), image.at(x, y)) == palette.end())
                palette.push_back(image.at(x, y));
    // Checked before writing, because a larger index would be cut to 8 bits and the palette to 256
    // entries.
    if (palette.size() > 256)
        throw std::runtime_error("more than 256 colours in an 8-bit bitmap");

    constexpr std::uint32_t fileHeaderSize = 14;
    constexpr std::uint32_t paletteBytes = 256 * 4;
    // 14 + 40 + 1024 = 1078 for any image. A 325 x 25 picture adds 328 * 25 = 8200 bytes, making a
    // file of 9278.
    const std::uint32_t pixelOffset = fileHeaderSize + infoHeaderSize + paletteBytes;
    const std::uint32_t imageBytes = rowStride(image.width, 8) * static_cast<std::uint32_t>(image.height);

    ByteWriter out;
    out.u8('B');
    out.u8('M');
    out.u32(pixelOffset + imageBytes);
    out.u32(0); // two reserved words
    out.u32(pixelOffset);
    writeInfoHeader(out, image.width, image.height, 8, imageBytes, 256);
    writePalette(out, palette, 256);
    writePixels(out, image, palette, 8);
    // bytes() returns a reference to the member, so without the move the whole buffer would be
    // copied.
    return std::move(out.bytes());
}

std::vector<std::uint8_t> encodeIcon16(const std::vector<RgbImage>& pictures)
{
    const std::vector<RgbColor>& palette = standardPalette16();
    std::vector<std::vector<std::uint8_t>> images;
    for (const RgbImage& picture : pictures) {
        if (picture.width > 256 || picture.height > 256)
            throw std::runtime_error("icon pictures are at most 256 pixels wide and high");
        const std::uint32_t colourBytes =
            rowStride(picture.width, 4) * static_cast<std::uint32_t>(picture.height);
        // The mask has one bit per pixel and its own padding: 32 x 32 takes 4 * 32 = 128 bytes
        // beside 512 of colour. With header and 64 bytes of palette the image is 744 bytes long.
        const std::uint32_t maskBytes =
            rowStride(picture.width, 1) * static_cast<std::uint32_t>(picture.height);
        ByteWriter image;
        // An icon's header counts the colour rows and the transparency mask together.
        writeInfoHeader(image, picture.width, picture.height * 2, 4, colourBytes + maskBytes, 16);
        writePalette(image, palette, 16);
        writePixels(image, picture, palette, 4);
        image.bytes().insert(image.bytes().end(), maskBytes, 0); // mask 0: every pixel opaque
        images.push_back(std::move(image.bytes()));
    }

    constexpr std::uint32_t directoryHeader = 6;
    constexpr std::uint32_t directoryEntry = 16;
    ByteWriter out;
    out.u16(0);
    out.u16(1); // icon, not cursor
    out.u16(static_cast<std::uint32_t>(pictures.size()));
    // Image data begins after the directory, so the images have to be built first for their sizes
    // to be known. Two pictures of 32 and 16 pixels give offsets 6 + 2 * 16 = 38 and 38 + 744 =
    // 782.
    std::uint32_t offset = directoryHeader + directoryEntry * static_cast<std::uint32_t>(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        out.u8(static_cast<std::uint32_t>(pictures[i].width % 256)); // 0 stands for 256
        out.u8(static_cast<std::uint32_t>(pictures[i].height % 256));
        out.u8(16);
        out.u8(0);
        out.u16(1);
        out.u16(4);
        out.u32(static_cast<std::uint32_t>(images[i].size()));
        out.u32(offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    // The images must follow in directory order without gaps, or the offsets above would point
    // elsewhere.
    for (const auto& image : images)
        out.bytes().insert(out.bytes().end(), image.begin(), image.end());
    return std::move(out.bytes());
}

} // namespace kelvar::bitmaps
