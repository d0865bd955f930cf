// The main window's procedure: each message of the main window handed to the shell.
#pragma once

#include <windows.h>

namespace kelvar {

// Finds the shell state in the window's user data; until it is there (while CreateWindowExA
// runs), every message goes to DefWindowProcA.
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace kelvar
