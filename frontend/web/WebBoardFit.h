// The board's size on the page, in device pixels: a cell set drawn at a whole number of device
// pixels a pixel, so that every line of it stays whole at any devicePixelRatio, fractional ones too.
#pragma once

#include "platform/CellArt.h"
#include "platform/Rect.h"

#include <optional>

namespace kelvar {

// The least side of a cell in CSS pixels that a finger can still hit.
constexpr int MinimumCellCssPixels = 24;

struct BoardFit {
    int percent = 100; // the cell set's
    int multiple = 1;  // device pixels per pixel of the set

    int cellPixels() const { return cellSetForZoom(percent).cellSize * multiple; }
    friend bool operator==(const BoardFit&, const BoardFit&) = default;
};

// A board of rows x columns cells in a box of device pixels at ratio device pixels per CSS pixel.
// Without a zoom: the largest cells whose board fits the box. With a zoom percent: the largest cells
// no larger than that percent of 25 CSS pixels. Cells are never below MinimumCellCssPixels: when
// none fits, the least of those, and the board scrolls in its box. Among equal cells, the set drawn
// at that size.
BoardFit fitBoard(int rows, int columns, Size box, double ratio,
                  std::optional<int> zoomPercent = std::nullopt);

} // namespace kelvar
