// Contrast between a text colour and its background, as the web's accessibility guidelines
// measure it (relative luminance of sRGB colours), and a readable stand-in for a text colour.
#pragma once

#include "platform/software/RgbImage.h"

namespace kelvar {

// The contrast guidelines' minimum for text of ordinary size.
constexpr double ReadableContrast = 4.5;

// 0 for black to 1 for white.
double relativeLuminance(RgbColor colour);
// From 1 (the same luminance) to 21 (black on white), whichever of the two is lighter.
double contrastRatio(RgbColor a, RgbColor b);

// text itself when it contrasts with background by at least minimum; otherwise the least blend
// of it toward black or white (whichever contrasts more with background) that does, so that the
// colour keeps its hue. minimum is at most 4.5, which black or white reach on every background.
RgbColor readableColour(RgbColor text, RgbColor background, double minimum = ReadableContrast);

} // namespace kelvar
