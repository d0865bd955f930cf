// The board's drawing area as screen readers see it: a table with one cell per board cell, each
// named as the board shows it, the active cell focused. Nothing of it exists until a reader asks
// for the area's accessible, so without one the area is a plain drawing area.
#pragma once

#include <gtk/gtk.h>

namespace kelvar {

struct AppState;

// A drawing area whose accessible reads the board of state (none: an empty table).
GtkWidget* newBoardArea(const AppState* state);

// The board may show something new: once the current event is handled, the table, if a reader
// made it, tells of every cell whose name or state changed.
void boardAreaChanged(GtkWidget* widget);

} // namespace kelvar
