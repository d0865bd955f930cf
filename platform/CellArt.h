// The board's art at each cell size: which set of strips a zoom percent draws with, and where in a
// cell its pictures stand. The generator of the strips and the renderer both lay cells out by it.
#pragma once

#include <array>
#include <cstdint>

namespace kelvar {

struct CellSet {
    int percent;
    int cellSize;              // pixels a side
    std::uint16_t bitmapShift; // added to a strip's 100 % number
};

inline constexpr std::array<CellSet, 5> cellSets{{
    {100, 25, 0},
    {150, 38, 100},
    {200, 50, 200},
    {300, 75, 300},
    {400, 100, 400},
}};

// The set of that percent; any other percent draws at 100 %.
constexpr const CellSet& cellSetForZoom(int percent)
{
    for (const CellSet& set : cellSets)
        if (set.percent == percent)
            return set;
    return cellSets.front();
}

struct GlyphBox {
    int width;
    int height;
};

// The places of a cell's pictures, all in pixels from the cell's top-left corner. The 100 % set is
// the pixel art's; the others scale each of its figures by cellSize / 25, rounded.
struct CellLayout {
    int cellSize;
    int line; // the frame's edges and the clue diagonal: a pixel per 25 pixels of cell
    GlyphBox digit;
    int digitX;
    int digitY;
    GlyphBox sum;
    int horzTensX; // the row's sum, right of the diagonal
    int horzOnesX;
    int horzY;
    int vertTensX; // the column's sum, below it
    int vertOnesX;
    int vertY;
    GlyphBox mark;
    int markOrigin; // of mark 1; marks 1 to 9 stand three by three, markStep apart
    int markStep;
};

constexpr int scaledFigure(int figure, int cellSize)
{
    return (figure * cellSize * 2 + 25) / 50;
}

constexpr CellLayout cellLayoutOf(const CellSet& set)
{
    const int size = set.cellSize;
    const auto s = [size](int figure) { return scaledFigure(figure, size); };
    return CellLayout{size, s(1), {s(10), s(19)}, s(7),  s(3),         {s(5), s(9)}, s(12), s(18),
                      s(2), s(2), s(8),           s(14), {s(7), s(7)}, s(2),         s(7)};
}

} // namespace kelvar
