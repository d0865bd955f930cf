// Decoding the compressed strips.
#include "platform/software/BmpReader.h"
#include "platform/software/CompressedBitmaps.h"
#include "platform/software/Inflate.h"
#include "platform/software/InkShades.h"

namespace kelvar {

namespace {

// Above the largest strip (the 400 % cell backgrounds at 8 bits a pixel), far below harm.
constexpr std::size_t MaxBitmapFile = 4 << 20;

} // namespace

std::optional<RgbImage> builtInBitmap(std::uint16_t number)
{
    const CompressedBitmap compressed = compressedBitmap(number);
    if (compressed.stream.empty())
        return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> file = inflateZlib(compressed.stream, MaxBitmapFile);
    if (!file)
        return std::nullopt;
    std::optional<RgbImage> image = decodeBmp(*file, nullptr);
    if (image && compressed.shaded)
        return recoloured(*image, compressed.ink, compressed.background);
    return image;
}

} // namespace kelvar
