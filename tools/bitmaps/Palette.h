// The colours of the program's bitmaps, by name: what the generator paints with and what the
// tests of the generated files look for.
#pragma once

#include "platform/software/RgbImage.h"

namespace kelvar::palette {

inline constexpr RgbColor black{0, 0, 0};
inline constexpr RgbColor white{255, 255, 255};
inline constexpr RgbColor brightGreen{0, 255, 0};
inline constexpr RgbColor yellow{255, 255, 0};
inline constexpr RgbColor blue{0, 0, 255};
inline constexpr RgbColor red{255, 0, 0};
inline constexpr RgbColor lightGrey{192, 192, 192};
inline constexpr RgbColor darkGrey{128, 128, 128};
inline constexpr RgbColor darkGreen{0, 96, 64};
inline constexpr RgbColor darkRed{128, 0, 0};
// The background of the active cell's fields: lighter than a digit cell's black.
inline constexpr RgbColor highlight{56, 56, 80};
// A hint's proving and decided cells' rings.
inline constexpr RgbColor orange{255, 160, 0};
inline constexpr RgbColor cyan{0, 255, 255};
// The lines over a wrong sum's dark red, which tell it from a right one without colour.
inline constexpr RgbColor hatching = lightGrey;

} // namespace kelvar::palette
