// Walking a field along one axis.
#include "board/FieldWalk.h"

namespace kelvar {

namespace {

CellPos stepAlong(CellPos pos, FieldAxis axis, int n)
{
    if (axis == FieldAxis::Horizontal)
        pos.column = static_cast<std::int16_t>(pos.column + n);
    else
        pos.row = static_cast<std::int16_t>(pos.row + n);
    return pos;
}

} // namespace

CellPos fieldClue(const Board& board, CellPos pos, FieldAxis axis)
{
    // A pos that is no digit cell comes back unchanged.
    while (board.kindAt(pos) == DigitCell)
        pos = stepAlong(pos, axis, -1);
    return pos;
}

// pos may be the clue itself, which is how a walk starts.
CellPos nextFieldCell(const Board& board, CellPos pos, FieldAxis axis)
{
    const CellPos next = stepAlong(pos, axis, 1);
    // Steps go forward, so the far edge is the one to test; it comes first in the return below,
    // which keeps kindAt from a position past that edge.
    const bool inside =
        axis == FieldAxis::Horizontal ? next.column < board.columnCount : next.row < board.rowCount;
    return inside && board.kindAt(next) == DigitCell ? next : NoCell;
}

} // namespace kelvar
