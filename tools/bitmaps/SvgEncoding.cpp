/*
 * Builds the SVG text in one string: a header sized from the image, one rect element for each
 * pixel, then the closing tag; an image without pixels gives a document with no squares.
 */
#include "SvgEncoding.h"

#include <cstdio>

namespace kelvar::bitmaps {

std::string encodeSvg(const RgbImage& image)
{
    const std::string width = std::to_string(image.width);
    const std::string height = std::to_string(image.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const RgbColor c = image.at(x, y);
            // The fixed text and colour take 54 characters and two coordinates at most 22, so 77
            // bytes with the terminator fit.
            char square[96];
            std::snprintf(square, sizeof square,
                          "<rect x=\"%d\" y=\"%d\" width=\"1\" height=\"1\" fill=\"#%02x%02x%02x\"/>\n", x, y,
                          c.red, c.green, c.blue);
            svg += square;
        }
    return svg + "</svg>\n";
}

} // namespace kelvar::bitmaps
