// Image lists and a drawing target that only record: which bitmap a list was cut from and which
// images were drawn where. For tests of drawing without any window system.
#pragma once

#include "platform/ImageList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kelvar {

class RecordingImageList : public ImageList {
public:
    RecordingImageList(std::uint16_t bitmap, int width, int height, int count)
        : bitmapNumber(bitmap), imageWidth(width), imageHeight(height), imageCount(count)
    {
    }

    std::uint16_t bitmapNumber;
    int imageWidth;
    int imageHeight;
    int imageCount;
};

class RecordingImageLoader : public ImageListLoader {
public:
    std::unique_ptr<ImageList> loadImageList(std::uint16_t bitmapNumber, int imageWidth, int imageHeight,
                                             int imageCount) override;

    // Every list loaded, in order.
    std::vector<RecordingImageList> loads;
};

struct DrawCall {
    std::uint16_t bitmapNumber; // 0 for a list of another family
    int image;
    int x;
    int y;

    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

class RecordingTarget : public DrawingTarget {
public:
    void drawImage(const ImageList& list, int image, int x, int y) override;

    std::vector<DrawCall> calls;
};

} // namespace kelvar
