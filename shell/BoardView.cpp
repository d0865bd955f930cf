// Repaints and the Cell menu's check marks and greying.
#include "shell/BoardView.h"

namespace kelvar {

void BoardView::cellChanged(const Rect& rect)
{
    window_.invalidateRect(rect, false);
}

void BoardView::activeCellChanged(const BoardCell& active)
{
    const bool locked = (active.flags & CellLocked) != 0;
    cellMenu_.setItemChecked(LockCommand, locked);
    for (std::uint8_t value = 1; value <= EmptyValue; ++value) {
        cellMenu_.setItemChecked(valueCommand(value), false);
        cellMenu_.setItemGrayed(valueCommand(value), locked);
    }
    cellMenu_.setItemChecked(valueCommand(active.value), true);
    cellMenu_.setItemGrayed(LockCommand, active.value == EmptyValue);
    // The marks, which only an empty cell takes (and an empty cell is never locked).
    const bool noMarks = active.value != EmptyValue || locked;
    for (unsigned digit = 1; digit <= 9; ++digit) {
        cellMenu_.setItemChecked(markCommand(digit), (active.marks & digitBit(digit)) != 0);
        cellMenu_.setItemGrayed(markCommand(digit), noMarks);
    }
    cellMenu_.setItemGrayed(IDM_CLEAR_MARKS, noMarks);
}

void BoardView::cellDeactivated(const BoardCell& cell)
{
    cellMenu_.setItemChecked(valueCommand(cell.value), false);
}

} // namespace kelvar
