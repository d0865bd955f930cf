// Kelvar.exe's entry point: the Win32 services and the shell state live in this frame for the
// whole run. --version and --help are answered in a message box before anything starts.
#include "frontend/win32/Win32Platform.h"
#include "shell/CommandLine.h"
#include "shell/ShellState.h"

#include <cstdlib>
#include <string>
#include <vector>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const std::vector<std::string> arguments(__argv + 1, __argv + __argc);
    if (const auto answer = kelvar::answerCommandLine(arguments, "Kelvar")) {
        MessageBoxA(nullptr, answer->text.c_str(), "Kelvar",
                    MB_OK | (answer->exitCode == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
        return answer->exitCode;
    }
    kelvar::Win32Platform platform(instance);
    kelvar::ShellState shell(platform.services());
    platform.program.setWindowData(&shell);
    return kelvar::runWin32Program(platform.program, shell);
}
