// SVG text written by hand: a handful of element kinds, numbers to two decimals.
#include "platform/print/SvgCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace kelvar {

namespace {

// The height of DejaVu Sans' digits over the em: a centred digit's baseline lies half of it below
// the centre.
constexpr double DigitHeight = 0.729;
constexpr const char* FontFamily = "DejaVu Sans, Verdana, sans-serif";

std::string number(double value)
{
    char text[32];
    // Always printing two decimals guarantees a point in the text, so the loop below strips zeros
    // only after it: 12.50 becomes 12.5, while 100.00 becomes 100 and not 1.
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100);
    std::string out = text;
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    // A tiny negative value such as -0.001 rounds to negative zero, prints as -0.00 and is
    // stripped to this.
    if (out == "-0")
        out = "0";
    return out;
}

std::string greyColour(double grey)
{
    // Clamping keeps each level within two hex digits, so the colour and its NUL exactly fill the
    // 8 characters. A grey of 0.78 gives 198.9, rounded to 199, and so #c7c7c7.
    const int level = static_cast<int>(std::lround(std::clamp(grey, 0.0, 1.0) * 255));
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", level, level, level);
    return text;
}

std::string escaped(std::string_view text)
{
    // Enough for text between tags, where both callers put it. Quotes pass unchanged, so the
    // result does not suit an attribute value.
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Appends the pieces in order; one append each, where chains of + trip GCC's -Wrestrict at -O3.
void add(std::string& out, std::initializer_list<std::string_view> pieces)
{
    for (const std::string_view piece : pieces)
        out.append(piece);
}

} // namespace

SvgCanvas::SvgCanvas(const Paper& paper)
{
    const std::string width = number(paper.width), height = number(paper.height);
    // The viewBox has the same numbers as the size in points, so one unit is one point and the
    // layout's coordinates go in unchanged. The svg element stays open for the drawing methods to
    // append to.
    add(svg_, {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ", width, " ", height, "\" width=\"",
               width, "pt\" height=\"", height, "pt\" font-family=\"", FontFamily, "\">\n"});
}

void SvgCanvas::fillBoxes(std::span<const VectorBox> boxes, double grey)
{
    // Without boxes no empty group is written.
    if (boxes.empty())
        return;
    add(svg_, {"<g class=\"clues\" fill=\"", greyColour(grey), "\">"});
    for (const VectorBox& box : boxes)
        add(svg_, {"<rect x=\"", number(box.left), "\" y=\"", number(box.top), "\" width=\"",
                   number(box.width), "\" height=\"", number(box.height), "\"/>"});
    svg_.append("</g>\n");
}

void SvgCanvas::strokeLines(std::span<const VectorLine> lines, double width)
{
    if (lines.empty())
        return;
    // Leaves the d attribute open; each line adds its own M and L, so the lines stay separate
    // within one path, and the append after the loop closes attribute and element.
    add(svg_,
        {"<path class=\"lines\" fill=\"none\" stroke=\"#000000\" stroke-width=\"", number(width), "\" d=\""});
    for (const VectorLine& line : lines)
        add(svg_, {"M", number(line.from.x), " ", number(line.from.y), "L", number(line.to.x), " ",
                   number(line.to.y)});
    svg_.append("\"/>\n");
}

void SvgCanvas::strokeBox(const VectorBox& box, double width)
{
    add(svg_, {"<rect class=\"frame\" fill=\"none\" stroke=\"#000000\" stroke-width=\"", number(width),
               "\" x=\"", number(box.left), "\" y=\"", number(box.top), "\" width=\"", number(box.width),
               "\" height=\"", number(box.height), "\"/>\n"});
}

void SvgCanvas::showCentredTexts(std::span<const CentredText> texts, double size, double grey)
{
    if (texts.empty())
        return;
    // The anchor centres each text across its x; SVG places y on the baseline, so the loop lowers
    // it by half a digit's height. At size 20 and centre 50 the baseline is at 50 + 20 * 0.729 / 2
    // = 57.29.
    add(svg_,
        {"<g font-size=\"", number(size), "\" text-anchor=\"middle\" fill=\"", greyColour(grey), "\">"});
    for (const CentredText& text : texts)
        add(svg_, {"<text x=\"", number(text.centre.x), "\" y=\"",
                   number(text.centre.y + size * DigitHeight / 2), "\">", escaped(text.text), "</text>"});
    svg_.append("</g>\n");
}

double SvgCanvas::textAdvance(std::string_view text, double size)
{
    // An estimate without a font: 0.6 of the size per byte, so 20 bytes at size 9 count as 108
    // points. A UTF-8 character of several bytes counts several times, which makes drawCaption
    // shrink such captions sooner.
    return static_cast<double>(text.size()) * size * 0.6;
}

void SvgCanvas::showText(std::string_view text, VectorPoint start, double size)
{
    // No fill is given, so the caption takes SVG's default black.
    svg_ += "<text class=\"caption\" x=\"" + number(start.x) + "\" y=\"" + number(start.y) +
            "\" font-size=\"" + number(size) + "\">" + escaped(text) + "</text>\n";
}

std::vector<std::string> documentSvgs(const PrintDocument& document, const Paper& paper)
{
    std::vector<std::string> sheets;
    // At one board to a sheet, sheet numbers equal page indices, so the page count ends the loop
    // and a document without pages gives an empty list.
    for (std::size_t sheet = 0; sheet < document.pages.size(); ++sheet) {
        // A new canvas for each sheet, so that every string is an SVG document of its own with its
        // own root element.
        SvgCanvas canvas(paper);
        drawSheet(canvas, paper, document.pages, 1, sheet);
        sheets.push_back(canvas.finish());
    }
    return sheets;
}

} // namespace kelvar
