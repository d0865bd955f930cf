// The 8-bit palette BMP reader, on bitmaps made byte by byte here.
#include "platform/software/BmpReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kelvar {
namespace {

// The value is written low byte first by shifting, so the result does not depend on the host's
// byte order: 74 becomes 4A 00 00 00. The caller must leave room for four bytes from at, since
// nothing checks it.
void putU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A 3 x 2 bitmap with a palette of three colours, rows padded to 4 bytes; top row 0 1 2,
// bottom row 2 1 0. Stored bottom-up unless height is negative.
std::vector<std::uint8_t> smallBitmap(bool topDown = false)
{
    // That is 74 bytes: headers at 0 to 53, palette at 54 to 65, two padded rows at 66 and 70.
    // Zero filling supplies the row padding and each header field not set below.
    std::vector<std::uint8_t> bytes(14 + 40 + 3 * 4 + 2 * 4, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    putU32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    // The pixel offset, 66, must agree with where the rows are copied below.
    putU32(bytes, 10, 14 + 40 + 12);
    putU32(bytes, 14, 40);
    putU32(bytes, 18, 3);
    // A height of -2 is stored as 0xFFFFFFFE, which reads back as -2 when taken as signed.
    putU32(bytes, 22, topDown ? static_cast<std::uint32_t>(-2) : 2);
    bytes[26] = 1;
    bytes[28] = 8;
    putU32(bytes, 46, 3);
    // Palette entries are stored blue, green, red, then an unused byte, so 0, 0, 255 is red.
    const std::uint8_t palette[] = {0, 0, 255, 0, /* red */ 0, 255, 0, 0, /* green */ 255,
                                    0, 0, 0 /* blue */};
    std::copy(std::begin(palette), std::end(palette), bytes.begin() + 54);
    const std::uint8_t top[] = {0, 1, 2};
    const std::uint8_t bottom[] = {2, 1, 0};
    std::copy(std::begin(topDown ? top : bottom), std::end(topDown ? top : bottom), bytes.begin() + 66);
    std::copy(std::begin(topDown ? bottom : top), std::end(topDown ? bottom : top), bytes.begin() + 70);
    return bytes;
}

TEST(BmpReader, ReadsBottomUpAndTopDownRowsIntoTopRowFirst)
{
    for (const bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
        std::string error;
        const std::optional<RgbImage> image = decodeBmp(smallBitmap(topDown), &error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->width, 3);
        EXPECT_EQ(image->height, 2);
        const RgbColor red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
        // One expectation serves both storage orders, since decoding must put the top row first
        // either way.
        EXPECT_EQ(image->pixels, (std::vector<RgbColor>{red, green, blue, blue, green, red}));
    }
}

TEST(BmpReader, RefusesFilesThatDoNotFitTheirHeaders)
{
    struct Case {
        const char* name;
        std::size_t at; // byte to change, or the new length when truncating
        std::uint32_t value;
        bool truncate;
    };
    // Cutting at 72 leaves the second stored row, which starts at 70, with two of its three
    // pixels.
    const Case cases[] = {
        {"not BM", 0, 'X', false},
        {"24 bits per pixel", 28, 24, false},
        {"two planes", 26, 2, false},
        {"RLE compressed", 30, 1, false},
        {"zero width", 18, 0, false},
        {"negative width", 18, 0xFFFFFFFF, false},
        {"zero height", 22, 0, false},
        {"huge height", 22, 0x7FFFFFFF, false},
        {"palette of 257", 46, 257, false},
        {"header size beyond the file", 14, 1000, false},
        {"header size below 40", 14, 12, false},
        {"pixel offset beyond the file", 10, 0xFFFFFFF0, false},
        {"pixel outside the palette", 66, 3, false},
        {"last row cut off", 72, 0, true},
        {"headers cut off", 30, 0, true},
        {"empty file", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = smallBitmap();
        // Offsets 0 and 66 get a one-byte write so that the neighbouring 'M' and pixel indices
        // survive. Index 3 is the first one past the three-colour palette.
        if (c.truncate)
            bytes.resize(c.at);
        else if (c.at == 66 || c.at == 0)
            bytes[c.at] = static_cast<std::uint8_t>(c.value);
        else
            putU32(bytes, c.at, c.value);
        std::string error;
        EXPECT_FALSE(decodeBmp(bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(BmpReader, MissingFileIsAnError)
{
    std::string error;
    EXPECT_FALSE(readBmpFile("no/such/folder/bitmap1000.bmp", &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace kelvar
