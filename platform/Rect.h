// Pixel geometry: points, sizes and rectangles; right and bottom of a rectangle are exclusive.
#pragma once

#include <cstdint>

namespace kelvar {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace kelvar
