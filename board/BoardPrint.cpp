/*
 * Copies the board into cells for printing, row by row, leaving out what the chosen content must
 * not show. Every board cell yields one print cell, so the position in the flat list still tells
 * row and column.
 */
#include "board/BoardPrint.h"

namespace kelvar {

PrintBoard printBoardOf(const Board& board, PrintContent content)
{
    PrintBoard printed{board.rowCount, board.columnCount, {}};
    printed.cells.reserve(static_cast<std::size_t>(board.rowCount * board.columnCount));
    for (const std::vector<BoardCell>& row : board.cellRows) {
        for (const BoardCell& cell : row) {
            PrintCell out;
            if (cell.kind == DigitCell) {
                out.kind = PrintCellKind::Digit;
                if (content == PrintContent::Solution) {
                    out.digit = cell.answer;
                } else if (content == PrintContent::Entries) {
                    // Both EmptyValue and 0 fall outside the range and send the marks instead.
                    if (cell.value >= 1 && cell.value <= 9)
                        out.digit = cell.value;
                    else
                        out.marks = cell.marks;
                }
            } else if (cell.kind == ClueCell) {
                out.kind = PrintCellKind::Clue;
                // A sum of 100 or more, which stands for no field, goes out as 0.
                out.across = cell.horzSum < FirstNoSum ? cell.horzSum : 0;
                out.down = cell.vertSum < FirstNoSum ? cell.vertSum : 0;
            }
            printed.cells.push_back(out);
        }
    }
    return printed;
}

} // namespace kelvar
