// Kelvar.exe's entry point: the Win32 services and the shell state live in this frame for the
// whole run.
#include "frontend/win32/Win32Platform.h"
#include "shell/ShellState.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    kelvar::Win32Platform platform(instance);
    kelvar::ShellState shell(platform.services());
    platform.program.setWindowData(&shell);
    return kelvar::runWin32Program(platform.program, shell);
}
