// The main window's procedure: each message of the main window handed to the shell; and the
// program's whole run over it.
#pragma once

#include "frontend/win32/BoardAccessible.h"

#include <optional>
#include <string>

#include <windows.h>

namespace kelvar {

class Win32Program;
struct ShellState;

// What the main window's procedure works on, in the window's user data: the shell, and what
// screen readers are given of the board.
struct MainWindowData {
    explicit MainWindowData(ShellState& state) : shell(state) {}

    ShellState& shell;
    BoardAccessibility accessibility;
};

// The class registered (0 when it cannot be), the accelerators loaded, then the shell's start,
// the program's message loop and the shell's end; the exit code. givenFile: the file to open at
// start, as UTF-8.
int runWin32Program(Win32Program& program, ShellState& shell,
                    const std::optional<std::string>& givenFile = std::nullopt);

// Finds its MainWindowData in the window's user data; until it is there (while CreateWindowExW
// runs), every message goes to DefWindowProcW.
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace kelvar
