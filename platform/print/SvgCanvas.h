// The vector drawing as an SVG image, one sheet to an image, for the page's print: the browser
// lays it out on paper, so the page needs no PDF maker of its own.
#pragma once

#include "platform/print/PrintLayout.h"
#include "platform/print/VectorCanvas.h"

#include <string>
#include <vector>

namespace kelvar {

class SvgCanvas : public VectorCanvas {
public:
    explicit SvgCanvas(const Paper& paper);

    void fillBoxes(std::span<const VectorBox> boxes, double grey) override;
    void strokeLines(std::span<const VectorLine> lines, double width) override;
    void strokeBox(const VectorBox& box, double width) override;
    void showCentredTexts(std::span<const CentredText> texts, double size, double grey) override;
    // An estimate: no font is at hand, so DejaVu Sans' mean advance of 0.6 em.
    double textAdvance(std::string_view text, double size) override;
    void showText(std::string_view text, VectorPoint start, double size) override;

    // The image's whole text.
    std::string finish() const { return svg_ + "</svg>\n"; }

private:
    std::string svg_;
};

// The document's sheets, one board to a sheet, each an SVG image of the paper's size.
std::vector<std::string> documentSvgs(const PrintDocument& document, const Paper& paper);

} // namespace kelvar
