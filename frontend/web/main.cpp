// kelvar.js: the game in a browser page. The page shows that the game ended, or that the first
// New-puzzle dialog was cancelled, where the desktop programs exit.
#include "frontend/web/WebPlatform.h"
#include "shell/ShellState.h"
#include "shell/Startup.h"

#include <optional>

int main()
{
    kelvar::WebPlatform platform;
    kelvar::ShellState shell(platform.services());
    platform.attach(shell);
    std::optional<int> exitCode;
    kelvar::startProgram(shell, [&exitCode](std::optional<int> endsWith) { exitCode = endsWith; });
    platform.loop.runUntil([&] { return exitCode || platform.window.closing(); });
    if (!exitCode) {
        kelvar::endProgram(shell);
        exitCode = 0;
    }
    kelvar::web::showEnded(*exitCode);
    return *exitCode;
}
