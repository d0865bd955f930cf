// kelvar.js: the game in a browser page. The page shows that the game ended, or that the first
// New-puzzle dialog was cancelled, where the desktop programs exit.
#include "frontend/web/WebBridge.h"
#include "frontend/web/WebPlatform.h"
#include "frontend/web/WebStateFiles.h"
#include "shell/ShellState.h"

int main()
{
    // The page's events call the program after main has returned (the runtime stays), so it lives as
    // long as the page; a JavaScript throw out of main would run its destructors under WebAssembly's
    // exceptions.
    static kelvar::WebPlatform platform;
    static kelvar::ShellState shell(platform.services());
    // The page continues the kept game at every load, and has no exit to write settings at.
    shell.continueAtStartDefault = true;
    shell.settingsWrittenAtChange = true;
    platform.attach(shell);
    // index.html#CODE opens with the puzzle of the code.
    shell.pageAddress = kelvar::web::pageAddress();
    shell.startCode = kelvar::web::addressFragment();
    kelvar::web::keepGameAcrossTabs(shell);
    kelvar::web::offerWheelTarget(shell);
    platform.loop.start();
}
