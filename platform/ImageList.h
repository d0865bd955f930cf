// Image lists: images of one size cut side by side from one bitmap resource, and the drawing
// target they are copied onto. A target draws only lists made by the loader of its own family.
#pragma once

#include <cstdint>
#include <memory>

namespace kelvar {

class ImageList {
public:
    virtual ~ImageList() = default;
};

class ImageListLoader {
public:
    virtual ~ImageListLoader() = default;

    // Cuts bitmap resource bitmapNumber into images of the given size. Never null: a missing
    // bitmap gives an empty list, whose images are simply not drawn.
    virtual std::unique_ptr<ImageList> loadImageList(std::uint16_t bitmapNumber, int imageWidth,
                                                     int imageHeight, int imageCount) = 0;
};

class DrawingTarget {
public:
    virtual ~DrawingTarget() = default;

    // Copies image number image of list opaquely with its top-left corner at (x, y); an image
    // the list does not hold draws nothing.
    virtual void drawImage(const ImageList& list, int image, int x, int y) = 0;
};

} // namespace kelvar
