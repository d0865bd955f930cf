// The program's life on Win32: the main window's class and window, the accelerators, the message
// loop, and libraries loaded for as long as their owner keeps them.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/Program.h"

namespace kelvar {

class Win32Program : public Program {
public:
    // windowProcedure handles the main window's messages; it finds windowData in the window's user
    // data once the window exists (0 while CreateWindowExW runs).
    Win32Program(Win32Handles& handles, WNDPROC windowProcedure)
        : handles_(handles), windowProcedure_(windowProcedure)
    {
    }
    // Takes a main window that still exists away from its data first, so that its last messages
    // reach DefWindowProcW only.
    ~Win32Program() override;
    Win32Program(const Win32Program&) = delete;
    Win32Program& operator=(const Win32Program&) = delete;

    void setWindowData(void* windowData) { windowData_ = windowData; }

    bool registerMainWindowClass();
    // Without the table the program runs without accelerators.
    void loadAccelerators();
    bool createMainWindow() override;
    // Dispatches messages until the program is asked to quit; the exit code it was asked with.
    int runMessageLoop();

private:
    Win32Handles& handles_;
    WNDPROC windowProcedure_;
    void* windowData_ = nullptr;
};

} // namespace kelvar
