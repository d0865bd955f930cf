// Drawing without a window system: image lists cut from the generated BMP files, composed onto
// an RGB canvas in the bitmaps' own colours.
#pragma once

#include "platform/ImageList.h"
#include "platform/software/RgbImage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kelvar {

class SoftwareImageList : public ImageList {
public:
    // As many images as fit side by side in the bitmap; an empty bitmap gives an empty list.
    SoftwareImageList(RgbImage bitmap, int imageWidth, int imageHeight);

    int imageCount() const { return count; }
    // Copies image opaquely onto canvas at (x, y), clipped to the canvas.
    void drawOnto(RgbImage& canvas, int image, int x, int y) const;

private:
    RgbImage strip;
    int width;
    int height;
    int count;
};

// <folder>/bitmapN.bmp, where the bitmap generator writes bitmap N.
std::string bitmapPath(const std::string& folder, std::uint16_t bitmapNumber);

// Bitmap N decoded, or none when it is missing or unreadable.
using BitmapSource = std::function<std::optional<RgbImage>(std::uint16_t bitmapNumber)>;

// Bitmap N read from bitmapPath in folder.
BitmapSource bitmapFolderSource(std::string folder);

// Takes bitmap N from its source (by default the files of a bitmap folder); a missing or
// unreadable bitmap gives an empty list.
class SoftwareImageLoader : public ImageListLoader {
public:
    explicit SoftwareImageLoader(std::string bitmapFolder)
        : source(bitmapFolderSource(std::move(bitmapFolder)))
    {
    }
    explicit SoftwareImageLoader(BitmapSource bitmaps) : source(std::move(bitmaps)) {}

    std::unique_ptr<ImageList> loadImageList(std::uint16_t bitmapNumber, int imageWidth, int imageHeight,
                                             int imageCount) override;

private:
    BitmapSource source;
};

class SoftwareCanvas : public DrawingTarget {
public:
    SoftwareCanvas(int width, int height, RgbColor fill = {}) : image(width, height, fill) {}

    // Lists of another family are not drawn.
    void drawImage(const ImageList& list, int index, int x, int y) override;

    RgbImage image;
};

} // namespace kelvar
