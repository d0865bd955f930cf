// The baseline of the start-up benchmark: the program's main window alone, registered, made and
// shown with nothing behind it (no dialog, no board), in the same Wine prefix, so that Wine's own
// start can be told apart from the program's. It runs until it is killed.
#include "frontend/win32/Win32Platform.h"

int main()
{
    kelvar::Win32Platform platform{GetModuleHandleA(nullptr)};
    if (!platform.program.registerMainWindowClass() || !platform.program.createMainWindow())
        return 1;
    platform.window.show();
    return platform.program.runMessageLoop();
}
