// A board as it goes onto paper: per cell its kind, its sums, the digit it shows and its pencil
// marks. Plain values, so that a book's puzzles and the board in play print by one drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvar {

enum class PrintCellKind : std::uint8_t { Digit, Clue, Block };

struct PrintCell {
    PrintCellKind kind = PrintCellKind::Block;
    std::uint8_t across = 0; // a clue's sums, 0 where no field starts
    std::uint8_t down = 0;
    std::uint8_t digit = 0;  // a digit cell's shown digit, 0 for none
    std::uint16_t marks = 0; // bit d - 1 for pencil mark d (1..9), drawn where no digit is shown

    bool operator==(const PrintCell&) const = default;
};

struct PrintBoard {
    int rows = 0;
    int columns = 0;
    std::vector<PrintCell> cells; // row by row

    const PrintCell& at(int row, int column) const
    {
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                     static_cast<std::size_t>(column)];
    }
};

struct PrintPage {
    std::string caption;
    PrintBoard board;
};

// What a print command hands to the printer: its boards, one to a sheet.
struct PrintDocument {
    std::string title;
    std::vector<PrintPage> pages;
};

} // namespace kelvar
