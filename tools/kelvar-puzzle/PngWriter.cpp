// The PNG writer, over libpng's simplified interface.
#include "PngWriter.h"

#include "platform/WriteFileSafely.h"

#include <png.h>

#include <string_view>
#include <vector>

namespace kelvar {

static_assert(sizeof(RgbColor) == 3, "rows are handed to libpng as packed RGB bytes");

std::optional<std::string> writePng(const std::string& path, const RgbImage& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    // The PNG is made in two passes: the first call only works out the size, the second fills the
    // buffer. A row stride of 0 tells libpng that the rows follow each other without padding.
    png_alloc_size_t size = 0;
    std::vector<char> bytes;
    bool encoded = png_image_write_get_memory_size(png, size, 0, image.pixels.data(), 0, nullptr);
    if (encoded) {
        bytes.resize(size);
        encoded = png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr);
    }
    if (!encoded) {
        const std::string message = png.message;
        png_image_free(&png);
        return message;
    }
    // The second call sets size to the number of bytes it really wrote, so the view is cut to size
    // and not to the length of the buffer.
    const std::string_view piece(bytes.data(), size);
    if (const std::optional<FileWriteFailure> failure = writeFileSafely(path, {&piece, 1}))
        return failure->reason;
    return std::nullopt;
}

} // namespace kelvar
