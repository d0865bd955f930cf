// A pixel rectangle in client coordinates; right and bottom are exclusive.
#pragma once

#include <cstdint>

namespace kelvar {

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace kelvar
