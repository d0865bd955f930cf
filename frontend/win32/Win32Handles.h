// The handles that the Win32 services share: the program's module and its main window with the
// menus and status bar in it. Made during start-up; every service reads them when it acts.
#pragma once

#include <windows.h>

namespace kelvar {

struct Win32Handles {
    HINSTANCE instance = nullptr;
    HWND mainWindow = nullptr;
    HMENU gameMenu = nullptr;     // position 0 of the menu bar
    HMENU cellMenu = nullptr;     // position 1 of the menu bar
    HMENU settingsMenu = nullptr; // position 2 of the menu bar
    HWND statusBar = nullptr;
    HWND lowerStatus = nullptr; // the rows under the status bar's parts, while there are any
    HACCEL accelerators = nullptr;
};

} // namespace kelvar
