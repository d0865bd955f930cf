// Image lists through ImageList_Create, ImageList_Add and ImageList_Draw.
#include "frontend/win32/Win32ImageLists.h"

namespace kelvar {

Win32ImageList::~Win32ImageList()
{
    if (list_)
        ImageList_Destroy(list_);
}

std::unique_ptr<ImageList> Win32ImageLoader::loadImageList(std::uint16_t bitmapNumber, int imageWidth,
                                                           int imageHeight, int imageCount)
{
    // A missing bitmap leaves the list empty; its images are then simply not drawn. The 8-bit list
    // keeps the bitmaps' own colours but rounds the shades at the glyphs' edges to its palette.
    const HBITMAP bitmap = LoadBitmapA(handles_.instance, MAKEINTRESOURCEA(bitmapNumber));
    const HIMAGELIST list = ImageList_Create(imageWidth, imageHeight, ILC_COLOR8, imageCount, imageCount);
    if (bitmap) {
        ImageList_Add(list, bitmap, nullptr);
        DeleteObject(bitmap);
    }
    return std::make_unique<Win32ImageList>(list);
}

void Win32DrawingTarget::drawImage(const ImageList& list, int image, int x, int y)
{
    if (const auto* win32 = dynamic_cast<const Win32ImageList*>(&list))
        ImageList_Draw(win32->handle(), image, dc_, x, y, ILD_NORMAL);
}

} // namespace kelvar
