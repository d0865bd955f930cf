// The one layout of printed boards: sheets of a paper size with boards in the slots of a grid,
// each under its caption, and each board's lines, grey clue cells, sums, digits and marks.
#pragma once

#include "platform/print/PrintBoard.h"
#include "platform/print/VectorCanvas.h"

#include <cstddef>
#include <span>

namespace kelvar {

// In points.
struct Paper {
    double width = 0;
    double height = 0;
};

constexpr Paper A4Paper{595.276, 841.89}; // 210 x 297 mm
constexpr Paper LetterPaper{612, 792};    // 8.5 x 11 inches

// The board with its top left corner at origin, cells of side `side`.
void drawBoard(VectorCanvas& canvas, const PrintBoard& board, VectorPoint origin, double side);

// Where slot number `slot` (from 0) of a sheet at perPage to a sheet puts a board of that size: its
// caption's start on the baseline, the board's top left corner and its cells' side.
struct BoardPlacement {
    VectorPoint caption;
    double captionWidth = 0;
    VectorPoint origin;
    double side = 0;
};
BoardPlacement boardPlacement(const Paper& paper, int perPage, int slot, int rows, int columns);

// Sheets needed for pageCount boards at perPage (1 or more) to a sheet.
std::size_t sheetCount(std::size_t pageCount, int perPage);

// Sheet number `sheet` (from 0) of the pages at perPage to a sheet, inside a margin of 15 mm.
void drawSheet(VectorCanvas& canvas, const Paper& paper, std::span<const PrintPage> pages, int perPage,
               std::size_t sheet);

} // namespace kelvar
