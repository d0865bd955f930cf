// Software image lists and canvas.
#include "platform/software/SoftwareDrawing.h"

#include "platform/software/BmpReader.h"

#include <algorithm>

namespace kelvar {

// Cuts equal-sized images out of one wide bitmap and copies them onto an RGB canvas. The loader
// asks its source for a bitmap by number and wraps the result in an image list; the canvas later
// passes its own image to that list's drawOnto.
SoftwareImageList::SoftwareImageList(RgbImage bitmap, int imageWidth, int imageHeight)
    : strip(std::move(bitmap)), width(imageWidth), height(std::min(imageHeight, strip.height)),
      count(imageWidth > 0 ? strip.width / imageWidth : 0)
{
}

void SoftwareImageList::drawOnto(RgbImage& canvas, int image, int x, int y) const
{
    if (image < 0 || image >= count)
        return;
    // Clipping is done pixel by pixel, so an image partly off the canvas still shows its visible
    // part. With images 16 wide, column 3 of image 2 is strip column 35.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (canvas.contains(x + column, y + row))
                canvas.at(x + column, y + row) = strip.at(image * width + column, row);
}

std::string bitmapPath(const std::string& folder, std::uint16_t bitmapNumber)
{
    return folder + "/bitmap" + std::to_string(bitmapNumber) + ".bmp";
}

BitmapSource bitmapFolderSource(std::string folder)
{
    return [folder = std::move(folder)](std::uint16_t number) {
        // The null error pointer drops the reason for a failed read.
        return readBmpFile(bitmapPath(folder, number), nullptr);
    };
}

std::unique_ptr<ImageList> SoftwareImageLoader::loadImageList(std::uint16_t bitmapNumber, int imageWidth,
                                                              int imageHeight, int)
{
    std::optional<RgbImage> bitmap = source(bitmapNumber);
    return std::make_unique<SoftwareImageList>(bitmap ? std::move(*bitmap) : RgbImage{}, imageWidth, imageHeight);
}

void SoftwareCanvas::drawImage(const ImageList& list, int index, int x, int y)
{
    if (const auto* software = dynamic_cast<const SoftwareImageList*>(&list))
        software->drawOnto(image, index, x, y);
}

} // namespace kelvar
