// Recording image lists and drawing target.
#include "tests/support/RecordingImageLists.h"

namespace kelvar {

// Loads and draws nothing: the loader notes each request and returns a separate list with the same
// numbers, from which the target later reads the bitmap an image belongs to.
std::unique_ptr<ImageList> RecordingImageLoader::loadImageList(std::uint16_t bitmapNumber, int imageWidth,
                                                               int imageHeight, int imageCount)
{
    loads.emplace_back(bitmapNumber, imageWidth, imageHeight, imageCount);
    return std::make_unique<RecordingImageList>(bitmapNumber, imageWidth, imageHeight, imageCount);
}

void RecordingTarget::drawImage(const ImageList& list, int image, int x, int y)
{
    // Cast as a pointer, so another kind of list gives null instead of throwing.
    const auto* recorded = dynamic_cast<const RecordingImageList*>(&list);
    calls.push_back(DrawCall{recorded ? recorded->bitmapNumber : std::uint16_t{0}, image, x, y});
}

} // namespace kelvar
