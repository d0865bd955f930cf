// The vector drawing through GDI, for printing: points mapped to the device's units, texts in
// DejaVu Sans where the system has it (GDI's nearest font otherwise).
#pragma once

#include "platform/print/PrintBoard.h"
#include "platform/print/PrintLayout.h"
#include "platform/print/VectorCanvas.h"

#include <windows.h>

#include <map>
#include <memory>
#include <type_traits>

namespace kelvar {

// Where a sheet goes on a device context: its paper in points, the device units to a point, and
// the device point of the paper's top left corner (a printer's printable area starts inside it).
struct GdiSheetArea {
    Paper paper;
    double unitsPerPointX = 1;
    double unitsPerPointY = 1;
    POINT paperOrigin{0, 0};
};

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using GdiObject = std::unique_ptr<std::remove_pointer_t<HGDIOBJ>, GdiObjectDeleter>;

class GdiCanvas : public VectorCanvas {
public:
    // Draws on dc (not owned), whose state it restores when it goes.
    GdiCanvas(HDC dc, const GdiSheetArea& area);
    ~GdiCanvas() override;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    void fillBoxes(std::span<const VectorBox> boxes, double grey) override;
    void strokeLines(std::span<const VectorLine> lines, double width) override;
    void strokeBox(const VectorBox& box, double width) override;
    void showCentredTexts(std::span<const CentredText> texts, double size, double grey) override;
    double textAdvance(std::string_view text, double size) override;
    void showText(std::string_view text, VectorPoint start, double size) override;

private:
    struct SizedFont {
        GdiObject font;
        int inkMiddle = 0; // a digit's ink middle above the baseline, in device units
    };
    const SizedFont& fontOf(double size);
    int x(double points) const;
    int y(double points) const;
    void selectPen(double width);

    HDC dc_;
    GdiSheetArea area_;
    int saved_;
    std::map<double, SizedFont> fonts_;
    GdiObject pen_;
};

// Sheet number sheet (from 0) of the document, one board to a sheet.
void drawPrintSheet(HDC dc, const GdiSheetArea& area, const PrintDocument& document, std::size_t sheet);

} // namespace kelvar
