// The one active cell and the locks of digit cells, reported to the board's watcher as they change.
#pragma once

#include "board/AppState.h"
#include "board/BoardCell.h"

namespace kelvar {

// Each takes a copy of a cell just taken from the board and changes the board only through its
// position. With repaint the cells concerned are refreshed and the active cell reported.
void activateCell(AppState& state, const BoardCell& cell, bool repaint);
void deactivateCell(AppState& state, bool repaint);
void selectCell(AppState& state, const BoardCell& cell, bool repaint);
void lockCell(AppState& state, const BoardCell& cell, bool repaint);
void unlockCell(AppState& state, const BoardCell& cell, bool repaint);
void toggleCellLock(AppState& state, const BoardCell& cell, bool repaint);
// Reports the active cell, when there is an active digit cell, as changed.
void reportActiveCell(AppState& state);
// Refreshes every cell of the active cell's two fields, which its highlight covers.
void refreshActiveFields(AppState& state);

} // namespace kelvar
