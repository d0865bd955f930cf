// The main window's procedure: each message of the main window handed to the shell; and the
// program's whole run over it.
#pragma once

#include <optional>
#include <string>

#include <windows.h>

namespace kelvar {

class Win32Program;
struct ShellState;

// The class registered (0 when it cannot be), the accelerators loaded, then the shell's start,
// the program's message loop and the shell's end; the exit code. givenFile: the file to open at
// start, as UTF-8.
int runWin32Program(Win32Program& program, ShellState& shell,
                    const std::optional<std::string>& givenFile = std::nullopt);

// Finds the shell state in the window's user data; until it is there (while CreateWindowExW
// runs), every message goes to DefWindowProcW.
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace kelvar
