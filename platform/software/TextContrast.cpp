// Relative luminance, contrast ratio and the blend that makes a text colour readable.
#include "platform/software/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace kelvar {

namespace {

double linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t blend(std::uint8_t from, std::uint8_t to, int step, int steps)
{
    return static_cast<std::uint8_t>((from * (steps - step) + to * step + steps / 2) / steps);
}

} // namespace

double relativeLuminance(RgbColor colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrastRatio(RgbColor a, RgbColor b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

RgbColor readableColour(RgbColor text, RgbColor background, double minimum)
{
    constexpr RgbColor black{0, 0, 0}, white{255, 255, 255};
    const RgbColor target =
        contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
    // Toward the target the contrast may first fall (a dark colour on a dark face lightened) before
    // it rises, so the blends are tried in order rather than searched.
    constexpr int steps = 255;
    for (int step = 0; step < steps; ++step) {
        const RgbColor blended{blend(text.red, target.red, step, steps),
                               blend(text.green, target.green, step, steps),
                               blend(text.blue, target.blue, step, steps)};
        if (contrastRatio(blended, background) >= minimum)
            return blended;
    }
    return target;
}

} // namespace kelvar
