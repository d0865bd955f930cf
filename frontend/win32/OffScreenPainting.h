// The main window's client area painted without flicker: the board drawn into an off-screen
// bitmap and copied in one BitBlt, and only the rest of the client erased in the window colour, so
// that neither a white board nor a half-drawn one is ever seen.
#pragma once

#include <windows.h>

namespace kelvar {

struct ShellState;

// Paints the part of the board within update (client coordinates) onto target.
void paintOffScreen(const ShellState& shell, HDC target, const RECT& update);

// Fills client, less the board's rectangle, with the window colour. The clipping of dc is left as
// it was.
void eraseOutsideBoard(const ShellState& shell, HDC dc, const RECT& client);

} // namespace kelvar
