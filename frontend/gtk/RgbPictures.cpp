// Pixel-by-pixel copies into cairo's and gdk-pixbuf's layouts.
#include "frontend/gtk/RgbPictures.h"

#include <algorithm>

namespace kelvar {

SurfacePtr surfaceFromImage(const RgbImage& image)
{
    // Negative sizes become 0. If cairo cannot create the surface it returns one in an error
    // state, not null; its data is then null and the loop below copies nothing.
    SurfacePtr surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(image.width, 0), std::max(image.height, 0)));
    // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards, or
    // it may go on using what it had cached.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; data && y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const RgbColor& c = image.at(x, y);
            // A pixel is one 32-bit word in native byte order: red 0x12, green 0x34, blue 0x56
            // give 0xFF123456.
            row[x] = 0xFF000000u | std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

GdkPixbuf* pixbufFromImage(const RgbImage& image)
{
    if (image.width <= 0 || image.height <= 0)
        return nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, image.width, image.height);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Rows are found by the stride because they may be padded: 5 pixels take 15 bytes, but
            // the row takes 16.
            guchar* p = pixels + static_cast<std::ptrdiff_t>(y) * stride + 3 * x;
            const RgbColor& c = image.at(x, y);
            p[0] = c.red;
            p[1] = c.green;
            p[2] = c.blue;
        }
    return pixbuf;
}

} // namespace kelvar
