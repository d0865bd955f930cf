// Deflated with zlib at build time; the programs inflate with their own small decoder.
#include "CompressedSource.h"

#include "DibEncoding.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

namespace kelvar::bitmaps {
namespace {

std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& bytes)
{
    // compress2 reads size as the room in out and overwrites it with the length it wrote.
    // compressBound covers the worst case, so bytes that don't shrink still fit.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) !=
        Z_OK)
        throw std::runtime_error("zlib cannot compress a bitmap");
    // Drops the unused tail, which would otherwise end up in the generated array.
    out.resize(size);
    return out;
}

std::string byteList(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    // Each entry takes five characters and the terminating zero.
    char hex[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(hex, sizeof hex, "0x%02x,", bytes[i]);
        text += hex;
        // Breaks the line after every 24th byte, first after i = 23. The comma left after the last
        // byte is legal in a C++ initializer list.
        text += (i % 24 == 23) ? "\n    " : "";
    }
    return text;
}

// Built piece by piece: GCC 12 at -O3 misreads "{" + std::string as an overlapping copy.
std::string colour(RgbColor c)
{
    std::string text = "{";
    text += std::to_string(c.red);
    text += ", ";
    text += std::to_string(c.green);
    text += ", ";
    text += std::to_string(c.blue);
    text += "}";
    return text;
}

} // namespace

std::string compressedBitmapsSource(const std::vector<NumberedBitmap>& bitmaps)
{
    // The pointers refer into bitmaps, which must stay unchanged during the loop. A picture's
    // position here is the number in its array's name.
    std::vector<const RgbImage*> streams; // each picture once: a glyph family's greys serve many strips
    std::string arrays;
    std::string cases;
    for (const NumberedBitmap& bitmap : bitmaps) {
        // A shaded strip stores only its greys; its colours go into its case below.
        const RgbImage& picture = bitmap.shading ? bitmap.shading->greys : bitmap.image;
        std::size_t index = 0;
        while (index < streams.size() && streams[index]->pixels != picture.pixels)
            ++index;
        const std::string name = "stream" + std::to_string(index);
        // No equal picture was found, so this one gets a new array. If two strips share greys, the
        // second adds only a case naming the same stream.
        if (index == streams.size()) {
            streams.push_back(&picture);
            arrays += "constexpr std::uint8_t " + name + "[] = {\n    " +
                      byteList(deflated(encodeBmp8(picture))) + "\n};\n";
        }
        // Bitmap numbers must be distinct, since a repeated case label would not compile.
        cases += "    case " + std::to_string(bitmap.number) + ": return {" + name;
        cases += bitmap.shading
                     ? ", true, " + colour(bitmap.shading->ink) + ", " + colour(bitmap.shading->background)
                     : std::string(", false, {}, {}");
        cases += "};\n";
    }
    return "// Made by kelvar-bitmaps.\n#include \"platform/software/CompressedBitmaps.h\"\n\nnamespace "
           "kelvar {\n"
           "namespace {\n\n" +
           arrays +
           "\n} // namespace\n\nCompressedBitmap compressedBitmap(std::uint16_t number)\n{\n"
           "    switch (number) {\n" +
           cases + "    default: return {};\n    }\n}\n\n} // namespace kelvar\n";
}

} // namespace kelvar::bitmaps
