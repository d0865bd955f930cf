// Puzzle images in builds without the PNG library (the Windows cross build).
#include "PuzzleImage.h"

namespace kelvar {

std::string writeGameImage(const std::string&, const SavedGame&, bool, const BitmapSource&)
{
    return "--image is not available in this build";
}

std::string writePuzzleImage(const std::string&, const SolutionGrid&, bool, const BitmapSource&)
{
    return "--image is not available in this build";
}

BitmapSource builtInBitmaps()
{
    return [](std::uint16_t) { return std::nullopt; };
}

} // namespace kelvar
