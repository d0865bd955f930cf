// Image lists as DIB-section strips copied with BitBlt: the common controls' lists round a
// palette's shades or, in true colour, draw an image many times slower under Wine.
#include "frontend/win32/Win32ImageLists.h"

#include "platform/software/CompressedBitmaps.h"

#include <algorithm>
#include <cstdint>

namespace kelvar {

Win32ImageList::Win32ImageList(HBITMAP strip, int imageWidth, int imageHeight, int imageCount)
    : strip_(strip), imageWidth_(imageWidth), imageHeight_(imageHeight)
{
    BITMAP bitmap{};
    if (!strip_ || !GetObjectA(strip_, sizeof bitmap, &bitmap) || imageWidth <= 0)
        return;
    dc_ = CreateCompatibleDC(nullptr);
    if (!dc_)
        return;
    original_ = SelectObject(dc_, strip_);
    // As ImageList_Add would: only whole images of the strip count.
    imageCount_ = std::min(imageCount, static_cast<int>(bitmap.bmWidth / imageWidth));
}

Win32ImageList::~Win32ImageList()
{
    if (dc_) {
        SelectObject(dc_, original_);
        DeleteDC(dc_);
    }
    if (strip_)
        DeleteObject(strip_);
}

void Win32ImageList::draw(HDC target, int image, int x, int y) const
{
    if (image < 0 || image >= imageCount_)
        return;
    BitBlt(target, x, y, imageWidth_, imageHeight_, dc_, image * imageWidth_, 0, SRCCOPY);
}

namespace {

// A 32-bit top-down DIB section holding the picture's exact colours; null for an empty picture.
HBITMAP dibSectionOf(const RgbImage& picture)
{
    if (picture.width <= 0 || picture.height <= 0)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const RgbColor c = picture.pixels[i];
        pixels[i] =
            (static_cast<std::uint32_t>(c.red) << 16) | (static_cast<std::uint32_t>(c.green) << 8) | c.blue;
    }
    GdiFlush();
    return bitmap;
}

} // namespace

std::unique_ptr<ImageList> Win32ImageLoader::loadImageList(std::uint16_t bitmapNumber, int imageWidth,
                                                           int imageHeight, int imageCount)
{
    HBITMAP strip = static_cast<HBITMAP>(LoadImageA(handles_.instance, MAKEINTRESOURCEA(bitmapNumber),
                                                    IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // The strips without resources are built in compressed.
    if (!strip)
        if (const std::optional<RgbImage> picture = builtInBitmap(bitmapNumber))
            strip = dibSectionOf(*picture);
    return std::make_unique<Win32ImageList>(strip, imageWidth, imageHeight, imageCount);
}

void Win32DrawingTarget::drawImage(const ImageList& list, int image, int x, int y)
{
    if (const auto* win32 = dynamic_cast<const Win32ImageList*>(&list))
        win32->draw(dc_, image, x, y);
}

} // namespace kelvar
