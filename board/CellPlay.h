// What play changes of a cell: its locks or error marks, its value, its pencil marks and whether
// an answer was shown in it; the active state is the active cell's business, the help shown the
// help's (a cell's play put back drops it).
#pragma once

#include "board/Board.h"
#include "board/BoardCell.h"

#include <cstdint>

namespace kelvar {

struct CellPlay {
    std::uint32_t flags = 0; // without CellActive and HelpShown
    std::uint8_t value = 0;
    DigitMask marks = 0;
    bool shownByAnswer = false;
    friend bool operator==(const CellPlay&, const CellPlay&) = default;
};

inline CellPlay cellPlay(const BoardCell& cell)
{
    return {cell.flags & ~(std::uint32_t{CellActive} | HelpShown), cell.value, cell.marks,
            cell.shownByAnswer};
}

// Puts play back into the cell at pos, keeping its active state; callers follow with refreshCell.
inline void restoreCellPlay(Board& board, CellPos pos, const CellPlay& play)
{
    BoardCell& cell = board.cellRows[pos.row][pos.column];
    cell.flags = (cell.flags & CellActive) | play.flags;
    cell.value = play.value;
    cell.marks = play.marks;
    cell.shownByAnswer = play.shownByAnswer;
}

} // namespace kelvar
