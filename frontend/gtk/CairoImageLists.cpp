// Cairo image lists: one RGB24 surface per strip, drawn through a rectangle at whole pixels with
// the nearest filter, so no pixel is blended.
#include "frontend/gtk/CairoImageLists.h"

#include "frontend/gtk/EmbeddedResources.h"

#include <algorithm>

namespace kelvar {

// A rest too narrow for a whole image is left out: 100 pixels at width 16 make 6 images. Width 0
// gives none, without a division by zero.
CairoImageList::CairoImageList(const RgbImage& bitmap, int imageWidth, int imageHeight)
    : strip_(surfaceFromImage(bitmap)), width_(imageWidth), height_(std::min(imageHeight, bitmap.height)),
      count_(imageWidth > 0 ? bitmap.width / imageWidth : 0)
{
}

void CairoImageList::drawOnto(cairo_t* cr, int image, int x, int y) const
{
    if (image < 0 || image >= count_)
        return;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Shifts the strip so the wanted image lands at x: image 2 of width 16 at x 50 puts the
    // strip's left edge at 18.
    cairo_set_source_surface(cr, strip_.get(), x - image * width_, y);
    // The filter belongs to the source pattern, so it is set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, x, y, width_, height_);
    cairo_fill(cr);
    cairo_restore(cr);
}

std::unique_ptr<ImageList> CairoImageLoader::loadImageList(std::uint16_t bitmapNumber, int imageWidth,
                                                           int imageHeight, int)
{
    // A missing bitmap gives a list of no images, not a null pointer; the image count passed in is
    // not used.
    const std::optional<RgbImage> bitmap = resources_.bitmap(bitmapNumber);
    return std::make_unique<CairoImageList>(bitmap ? *bitmap : RgbImage{}, imageWidth, imageHeight);
}

void CairoDrawingTarget::drawImage(const ImageList& list, int image, int x, int y)
{
    if (const auto* cairoList = dynamic_cast<const CairoImageList*>(&list))
        cairoList->drawOnto(cr_, image, x, y);
}

} // namespace kelvar
