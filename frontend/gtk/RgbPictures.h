// The project's RGB images as GTK's pictures: opaque cairo surfaces and pixbufs of the same pixels.
#pragma once

#include "platform/software/RgbImage.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <memory>

namespace kelvar {

struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;

SurfacePtr surfaceFromImage(const RgbImage& image);
// A new pixbuf without alpha, which the caller unrefs; null for an empty image.
GdkPixbuf* pixbufFromImage(const RgbImage& image);

} // namespace kelvar
