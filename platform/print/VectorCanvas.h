// What a page of boards is drawn onto: filled and stroked shapes and texts in points (1/72 inch)
// from the page's top left corner. One drawing, several back ends: cairo (PDF and GTK's printing),
// SVG (the page's print) and GDI (Kelvar.exe's printing).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelvar {

struct VectorPoint {
    double x = 0;
    double y = 0;
};

struct VectorLine {
    VectorPoint from;
    VectorPoint to;
};

struct VectorBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A text placed by the middle of its ink: a sum or a digit in its cell.
struct CentredText {
    std::string text;
    VectorPoint centre;
};

// Greys from 0 (black) to 1 (white).
class VectorCanvas {
public:
    virtual ~VectorCanvas() = default;

    // Each box filled on its own.
    virtual void fillBoxes(std::span<const VectorBox> boxes, double grey) = 0;
    // In black, as one path.
    virtual void strokeLines(std::span<const VectorLine> lines, double width) = 0;
    virtual void strokeBox(const VectorBox& box, double width) = 0;
    // Texts of one size and grey, drawn together.
    virtual void showCentredTexts(std::span<const CentredText> texts, double size, double grey) = 0;
    // How far a text at that size advances, to fit it into a width.
    virtual double textAdvance(std::string_view text, double size) = 0;
    // In black, from x on the baseline.
    virtual void showText(std::string_view text, VectorPoint start, double size) = 0;
};

} // namespace kelvar
