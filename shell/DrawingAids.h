// The board's drawing aids of the Settings menu: the active cell's fields highlighted, and the
// error marks hatched as well as red. Each loads its strips only while it is on.
#pragma once

#include "shell/ShellState.h"

namespace kelvar {

// The renderer again for the aids that are on, at the shell's zoom.
void reloadBoardArt(ShellState& shell);

// Each turns its aid on or off, redraws what it changes and checks its Settings menu item.
void setHighlightFields(ShellState& shell, bool on);
void setHatchedErrorMarks(ShellState& shell, bool on);

// The cell whose fields paint highlights: the active cell while the highlight is on.
CellPos highlightedFieldsOf(const ShellState& shell);

} // namespace kelvar
