// Glyphs kept as shades of grey (coverage, 0 none to 255 full ink) and coloured when used: the
// bitmap generator colours its font digits so, and the programs colour the built-in grey strips
// the same way, pixel for pixel.
#pragma once

#include "platform/software/RgbImage.h"

namespace kelvar {

// Ink over background by level, rounded to the nearest.
constexpr RgbColor inkShade(RgbColor background, RgbColor ink, int level)
{
    const auto channel = [level](int from, int to) {
        return static_cast<std::uint8_t>(from + ((to - from) * level + (to > from ? 127 : -127)) / 255);
    };
    return RgbColor{channel(background.red, ink.red), channel(background.green, ink.green),
                    channel(background.blue, ink.blue)};
}

// Each pixel's red channel taken as the level.
inline RgbImage recoloured(const RgbImage& greys, RgbColor ink, RgbColor background)
{
    RgbImage image(greys.width, greys.height);
    for (std::size_t i = 0; i < greys.pixels.size(); ++i)
        image.pixels[i] = inkShade(background, ink, greys.pixels[i].red);
    return image;
}

} // namespace kelvar
