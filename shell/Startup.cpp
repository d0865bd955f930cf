// The program's start, its message loop and its end.
#include "shell/Startup.h"

#include "resources/ResourceIds.h"
#include "shell/MainWindowHandlers.h"
#include "shell/NewPuzzleDialog.h"
#include "shell/PlayStatus.h"
#include "shell/PlayerSteps.h"
#include "shell/RegistryValues.h"
#include "shell/ShellState.h"

#include <memory>

namespace kelvar {

namespace {

constexpr std::string_view TrackMouseValue = "Track Mouse";
constexpr std::string_view AutoLockValue = "Auto Lock";
constexpr std::string_view ShowCombinationsValue = "Show Combinations";

// Without the key both switches stay off; a key without a value turns that switch on.
void readSwitches(ShellState& shell)
{
    const std::unique_ptr<SettingsKey> key = shell.platform.settings.openForReading();
    if (!key)
        return;
    setFlags<AppFlags>(shell.app.appFlags, TrackMouse, readRegistryBool(*key, TrackMouseValue, true));
    setFlags<AppFlags>(shell.app.appFlags, AutoLock, readRegistryBool(*key, AutoLockValue, true));
    shell.showCombinations = readRegistryBool(*key, ShowCombinationsValue, false);
    shell.combinationsStoredOn = shell.showCombinations;
}

void writeSwitches(ShellState& shell)
{
    const std::unique_ptr<SettingsKey> key = shell.platform.settings.createForWriting();
    if (!key)
        return;
    writeRegistryBool(*key, TrackMouseValue, shell.app.appFlags & TrackMouse);
    writeRegistryBool(*key, AutoLockValue, shell.app.appFlags & AutoLock);
    // Only once it has been on, so that a player who never uses it finds the settings as before.
    if (shell.showCombinations || shell.combinationsStoredOn)
        writeRegistryBool(*key, ShowCombinationsValue, shell.showCombinations);
}

} // namespace

int runProgram(ShellState& shell)
{
    ShellPlatform& platform = shell.platform;
    if (!platform.program.registerMainWindowClass())
        return 0;
    platform.program.loadAccelerators();
    if (!platform.program.createMainWindow())
        return 0;
    readSwitches(shell);
    platform.settingsMenu.setItemChecked(IDM_TRACK_MOUSE, shell.app.appFlags & TrackMouse);
    platform.settingsMenu.setItemChecked(IDM_AUTO_LOCK, shell.app.appFlags & AutoLock);
    // The item starts unchecked; a player who never turned it on meets the menu as before.
    if (shell.showCombinations)
        platform.settingsMenu.setItemChecked(IDM_SHOW_COMBINATIONS, true);

    if (!showNewPuzzleDialog(shell, true))
        return -1;
    startHistoryIfNewBoard(shell);
    shell.app.appFlags |= FitPending;
    createStatusBar(shell, "Ready", 1);
    platform.mainWindow.show();
    // A window system that sends no size message on the first show still gets its one fit.
    if (shell.app.appFlags & FitPending) {
        shell.app.appFlags &= ~FitPending;
        fitWindowToBoard(shell);
    }

    const int exitCode = platform.program.runMessageLoop();
    writeSwitches(shell);
    shell.app.currentBoard.reset();
    return exitCode;
}

} // namespace kelvar
