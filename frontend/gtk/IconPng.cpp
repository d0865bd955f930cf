// kelvar-icon-png: writes one of the icon's pictures (an 8-bit BMP made by the bitmap generator)
// as the PNG file that desktop icon themes take. Usage: kelvar-icon-png <in.bmp> <out.png>
#include "frontend/gtk/RgbPictures.h"
#include "platform/software/BmpReader.h"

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
    GdkPixbuf* pixbuf = kelvar::pixbufFromImage(*image);
    if (!pixbuf) {
        std::fprintf(stderr, "kelvar-icon-png: %s: an empty picture\n", argv[1]);
        return 1;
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
