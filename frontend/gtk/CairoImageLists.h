// Image lists as cairo surfaces cut from the built-in bitmaps, and a drawing target over a cairo
// context. Images are copied pixel for pixel, as the software target copies them.
#pragma once

#include "frontend/gtk/RgbPictures.h"
#include "platform/ImageList.h"

#include <memory>

namespace kelvar {

class EmbeddedResources;

class CairoImageList : public ImageList {
public:
    // As many images as fit side by side in the bitmap; an empty bitmap gives an empty list.
    CairoImageList(const RgbImage& bitmap, int imageWidth, int imageHeight);

    int imageCount() const { return count_; }
    void drawOnto(cairo_t* cr, int image, int x, int y) const;

private:
    SurfacePtr strip_;
    int width_;
    int height_;
    int count_;
};

class CairoImageLoader : public ImageListLoader {
public:
    explicit CairoImageLoader(const EmbeddedResources& resources) : resources_(resources) {}

    std::unique_ptr<ImageList> loadImageList(std::uint16_t bitmapNumber, int imageWidth, int imageHeight,
                                             int imageCount) override;

private:
    const EmbeddedResources& resources_;
};

class CairoDrawingTarget : public DrawingTarget {
public:
    explicit CairoDrawingTarget(cairo_t* cr) : cr_(cr) {}

    // Lists of another family are not drawn.
    void drawImage(const ImageList& list, int image, int x, int y) override;

private:
    cairo_t* cr_;
};

} // namespace kelvar
