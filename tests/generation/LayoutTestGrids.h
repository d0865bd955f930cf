// Layout grids drawn as text for the tests: '0' digit, 'X' block, '?' undecided.
#pragma once

#include "generation/LayoutGrid.h"

#include <string>
#include <vector>

namespace kelvar {

inline LayoutGrid drawnGrid(const std::vector<std::string>& lines)
{
    LayoutGrid grid(static_cast<std::uint16_t>(lines.size()), static_cast<std::uint16_t>(lines[0].size()));
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            const char symbol = lines[r][c];
            grid.cellAt(r, c) = {0, static_cast<std::uint8_t>(symbol == '0'   ? LayoutDigit
                                                              : symbol == 'X' ? LayoutBlock
                                                                              : Undecided)};
        }
    return grid;
}

// 26 x 26: squares of 9, 9 and 6 digit cells a side between single rows and columns of blocks,
// a pattern whose fills are hard enough to start afresh.
inline LayoutGrid nineSquaresGrid()
{
    const std::string digitRow = "000000000X000000000X000000";
    std::vector<std::string> lines(26, digitRow);
    lines[9] = lines[19] = std::string(26, 'X');
    return drawnGrid(lines);
}

inline std::vector<std::string> drawing(const LayoutGrid& grid)
{
    std::vector<std::string> lines(grid.rows);
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            const std::uint8_t kind = grid.cellAt(r, c).kind;
            lines[r] += kind == LayoutDigit ? '0' : kind == LayoutBlock ? 'X' : '?';
        }
    return lines;
}

} // namespace kelvar
