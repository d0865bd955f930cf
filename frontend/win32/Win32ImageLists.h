// Image lists of the common controls, cut from the program's bitmap resources, and a drawing
// target over a device context.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/ImageList.h"

#include <commctrl.h>

namespace kelvar {

class Win32ImageList : public ImageList {
public:
    explicit Win32ImageList(HIMAGELIST list) : list_(list) {}
    ~Win32ImageList() override;
    Win32ImageList(const Win32ImageList&) = delete;
    Win32ImageList& operator=(const Win32ImageList&) = delete;

    HIMAGELIST handle() const { return list_; }

private:
    HIMAGELIST list_;
};

class Win32ImageLoader : public ImageListLoader {
public:
    explicit Win32ImageLoader(const Win32Handles& handles) : handles_(handles) {}

    std::unique_ptr<ImageList> loadImageList(std::uint16_t bitmapNumber, int imageWidth, int imageHeight,
                                             int imageCount) override;

private:
    const Win32Handles& handles_;
};

// Draws onto a device context that its owner keeps valid, such as the one BeginPaint gives.
class Win32DrawingTarget : public DrawingTarget {
public:
    explicit Win32DrawingTarget(HDC dc) : dc_(dc) {}

    // Lists of another family are not drawn.
    void drawImage(const ImageList& list, int image, int x, int y) override;

private:
    HDC dc_;
};

} // namespace kelvar
