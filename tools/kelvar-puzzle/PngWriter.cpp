// The PNG writer, over libpng's simplified interface.
#include "PngWriter.h"

#include <png.h>

namespace kelvar {

static_assert(sizeof(RgbColor) == 3, "rows are handed to libpng as packed RGB bytes");

std::string writePng(const std::string& path, const RgbImage& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        const std::string message = png.message;
        png_image_free(&png);
        return message;
    }
    return {};
}

} // namespace kelvar
