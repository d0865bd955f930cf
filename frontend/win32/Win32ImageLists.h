// Image lists over the program's bitmap resources and its compressed strips, kept as DIB sections
// so that every pixel keeps its exact colour, and a drawing target over a device context that
// copies cells with BitBlt.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/ImageList.h"

namespace kelvar {

// One strip of images side by side, selected into a memory device context of its own so that
// drawing an image is one BitBlt. A missing bitmap gives a list without images.
class Win32ImageList : public ImageList {
public:
    Win32ImageList(HBITMAP strip, int imageWidth, int imageHeight, int imageCount);
    ~Win32ImageList() override;
    Win32ImageList(const Win32ImageList&) = delete;
    Win32ImageList& operator=(const Win32ImageList&) = delete;

    // Copies image opaquely to (x, y) of target; nothing for an image the strip does not hold.
    void draw(HDC target, int image, int x, int y) const;

private:
    HBITMAP strip_;
    HDC dc_ = nullptr;
    HGDIOBJ original_ = nullptr;
    int imageWidth_;
    int imageHeight_;
    int imageCount_ = 0;
};

class Win32ImageLoader : public ImageListLoader {
public:
    explicit Win32ImageLoader(const Win32Handles& handles) : handles_(handles) {}

    std::unique_ptr<ImageList> loadImageList(std::uint16_t bitmapNumber, int imageWidth, int imageHeight,
                                             int imageCount) override;

private:
    const Win32Handles& handles_;
};

// Draws onto a device context that its owner keeps valid, such as an off-screen one.
class Win32DrawingTarget : public DrawingTarget {
public:
    explicit Win32DrawingTarget(HDC dc) : dc_(dc) {}

    // Lists of another family are not drawn.
    void drawImage(const ImageList& list, int image, int x, int y) override;

private:
    HDC dc_;
};

} // namespace kelvar
