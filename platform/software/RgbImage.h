// An RGB image held top row first, the picture that software drawing composes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelvar {

// Holds a picture as one flat vector of RGB values, row after row without padding. at() checks no
// bounds, so a caller asks contains() first or keeps to the known size; width, height and pixels
// are public and must change together.
struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

struct RgbImage {
    RgbImage() = default;
    RgbImage(int imageWidth, int imageHeight, RgbColor fill = {})
        : width(imageWidth), height(imageHeight),
          pixels(static_cast<std::size_t>(imageWidth) * static_cast<std::size_t>(imageHeight), fill)
    {
    }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    RgbColor& at(int x, int y) { return pixels[index(x, y)]; }
    const RgbColor& at(int x, int y) const { return pixels[index(x, y)]; }

    int width = 0;
    int height = 0;
    std::vector<RgbColor> pixels;

private:
    std::size_t index(int x, int y) const
    {
        // In an image 5 wide, (2, 1) is element 1 * 5 + 2 = 7.
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

} // namespace kelvar
