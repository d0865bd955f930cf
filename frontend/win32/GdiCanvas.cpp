/*
 * Draws a printed sheet through GDI, turning positions in points into whole device units from the
 * paper's origin. Construction saves the device context and destruction restores it, so the
 * selections and modes set in between end with the canvas. The drawing calls select the pen, brush
 * or font they need. Fonts are made once per size and kept with the measurement that centres text
 * vertically.
 */
#include "frontend/win32/GdiCanvas.h"

#include "platform/win32/WideText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelvar {

namespace {

// Grey runs from 0 for black to 1 for white, and values outside are clamped: 0.5 gives 127.5,
// rounded to level 128.
COLORREF greyColour(double grey)
{
    const auto level = static_cast<BYTE>(std::lround(std::clamp(grey, 0.0, 1.0) * 255));
    return RGB(level, level, level);
}

} // namespace

GdiCanvas::GdiCanvas(HDC dc, const GdiSheetArea& area) : dc_(dc), area_(area), saved_(SaveDC(dc))
{
    SetBkMode(dc_, TRANSPARENT);
    SetMapMode(dc_, MM_TEXT);
}

GdiCanvas::~GdiCanvas()
{
    // The fonts, pen and brushes are deselected before they are deleted.
    RestoreDC(dc_, saved_);
}

int GdiCanvas::x(double points) const
{
    return area_.paperOrigin.x + static_cast<int>(std::lround(points * area_.unitsPerPointX));
}

int GdiCanvas::y(double points) const
{
    return area_.paperOrigin.y + static_cast<int>(std::lround(points * area_.unitsPerPointY));
}

void GdiCanvas::fillBoxes(std::span<const VectorBox> boxes, double grey)
{
    const GdiObject brush(CreateSolidBrush(greyColour(grey)));
    for (const VectorBox& box : boxes) {
        // Each edge is rounded from its own position, not from a rounded width, so neighbouring
        // boxes meet. At 1.5 units per point from origin 0, a box from 1 to 2 covers 2 to 3 and
        // the next starts at 3.
        const RECT rect{x(box.left), y(box.top), x(box.left + box.width), y(box.top + box.height)};
        FillRect(dc_, &rect, static_cast<HBRUSH>(brush.get()));
    }
}

void GdiCanvas::selectPen(double width)
{
    // A pen that would round to 0 units still gets 1.
    const int units = std::max(1, static_cast<int>(std::lround(width * area_.unitsPerPointX)));
    GdiObject pen(CreatePen(PS_SOLID, units, RGB(0, 0, 0)));
    SelectObject(dc_, pen.get());
    pen_ = std::move(pen); // the old pen, no longer selected, goes
}

void GdiCanvas::strokeLines(std::span<const VectorLine> lines, double width)
{
    selectPen(width);
    for (const VectorLine& line : lines) {
        MoveToEx(dc_, x(line.from.x), y(line.from.y), nullptr);
        LineTo(dc_, x(line.to.x), y(line.to.y));
    }
}

void GdiCanvas::strokeBox(const VectorBox& box, double width)
{
    selectPen(width);
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    Rectangle(dc_, x(box.left), y(box.top), x(box.left + box.width), y(box.top + box.height));
}

// Only a size not yet cached leaves its font selected, so callers select the result themselves.
// The reference outlives later insertions, as map nodes do not move.
const GdiCanvas::SizedFont& GdiCanvas::fontOf(double size)
{
    auto found = fonts_.find(size);
    if (found != fonts_.end())
        return found->second;
    LOGFONTW face{};
    // A negative height asks GDI for the character height without internal leading.
    face.lfHeight = -std::max(1, static_cast<int>(std::lround(size * area_.unitsPerPointY)));
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    face.lfOutPrecision = OUT_TT_PRECIS;
    face.lfQuality = ANTIALIASED_QUALITY;
    wcscpy(face.lfFaceName, L"DejaVu Sans");
    SizedFont sized{GdiObject(CreateFontIndirectW(&face)), 0};
    SelectObject(dc_, sized.font.get());
    GLYPHMETRICS metrics{};
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    // With the digit's top 73 above the baseline and 74 high, the middle is 73 - 37 = 36. The
    // fallback estimates it from the font height.
    if (GetGlyphOutlineW(dc_, L'0', GGO_METRICS, &metrics, 0, nullptr, &identity) != GDI_ERROR)
        sized.inkMiddle = metrics.gmptGlyphOrigin.y - static_cast<int>(metrics.gmBlackBoxY) / 2;
    else
        sized.inkMiddle = static_cast<int>(std::lround(-face.lfHeight * 0.3645));
    return fonts_.emplace(size, std::move(sized)).first->second;
}

void GdiCanvas::showCentredTexts(std::span<const CentredText> texts, double size, double grey)
{
    const SizedFont& font = fontOf(size);
    SelectObject(dc_, font.font.get());
    SetTextAlign(dc_, TA_CENTER | TA_BASELINE | TA_NOUPDATECP);
    SetTextColor(dc_, greyColour(grey));
    for (const CentredText& text : texts) {
        const std::wstring wide = wideOf(text.text);
        // Device y grows downwards, so adding the ink middle puts the baseline below the centre:
        // centre 500 and middle 36 give baseline 536.
        TextOutW(dc_, x(text.centre.x), y(text.centre.y) + font.inkMiddle, wide.c_str(),
                 static_cast<int>(wide.size()));
    }
}

double GdiCanvas::textAdvance(std::string_view text, double size)
{
    SelectObject(dc_, fontOf(size).font.get());
    const std::wstring wide = wideOf(text);
    SIZE extent{};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &extent);
    return extent.cx / area_.unitsPerPointX;
}

void GdiCanvas::showText(std::string_view text, VectorPoint start, double size)
{
    SelectObject(dc_, fontOf(size).font.get());
    SetTextAlign(dc_, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
    SetTextColor(dc_, RGB(0, 0, 0));
    const std::wstring wide = wideOf(text);
    TextOutW(dc_, x(start.x), y(start.y), wide.c_str(), static_cast<int>(wide.size()));
}

void drawPrintSheet(HDC dc, const GdiSheetArea& area, const PrintDocument& document, std::size_t sheet)
{
    GdiCanvas canvas(dc, area);
    drawSheet(canvas, area.paper, document.pages, 1, sheet);
}

} // namespace kelvar
