// kelvar-icon-png: writes one of the icon's pictures (an 8-bit BMP made by the bitmap generator)
// as the PNG file that desktop icon themes take. Usage: kelvar-icon-png <in.bmp> <out.png>
#include "platform/software/BmpReader.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelvar-icon-png <in.bmp> <out.png>\n");
        return 2;
    }
    std::string error;
    const std::optional<kelvar::RgbImage> image = kelvar::readBmpFile(argv[1], &error);
    if (!image) {
        std::fprintf(stderr, "kelvar-icon-png: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, image->width, image->height);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const kelvar::RgbColor& c = image->at(x, y);
            guchar* p = pixels + y * stride + 3 * x;
            p[0] = c.red;
            p[1] = c.green;
            p[2] = c.blue;
        }
    GError* failure = nullptr;
    const bool saved = gdk_pixbuf_save(pixbuf, argv[2], "png", &failure, nullptr);
    g_object_unref(pixbuf);
    if (!saved) {
        std::fprintf(stderr, "kelvar-icon-png: %s: %s\n", argv[2], failure->message);
        g_error_free(failure);
        return 1;
    }
    return 0;
}
