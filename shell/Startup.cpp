// The program's start, its message loop and its end.
#include "shell/Startup.h"

#include "resources/ResourceIds.h"
#include "shell/MainWindowHandlers.h"
#include "shell/NewPuzzleDialog.h"
#include "shell/PlayStatus.h"
#include "shell/PlayerSteps.h"
#include "shell/SettingValues.h"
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
    setFlags<AppFlags>(shell.app.appFlags, TrackMouse, readSettingBool(*key, TrackMouseValue, true));
    setFlags<AppFlags>(shell.app.appFlags, AutoLock, readSettingBool(*key, AutoLockValue, true));
    shell.showCombinations = readSettingBool(*key, ShowCombinationsValue, false);
    shell.combinationsStoredOn = shell.showCombinations;
}

void writeSwitches(ShellState& shell)
{
    const std::unique_ptr<SettingsKey> key = shell.platform.settings.createForWriting();
    if (!key)
        return;
    writeSettingBool(*key, TrackMouseValue, shell.app.appFlags & TrackMouse);
    writeSettingBool(*key, AutoLockValue, shell.app.appFlags & AutoLock);
    // Only once it has been on, so that a player who never uses it finds the settings as before.
    if (shell.showCombinations || shell.combinationsStoredOn)
        writeSettingBool(*key, ShowCombinationsValue, shell.showCombinations);
}

} // namespace

void startProgram(ShellState& shell, std::function<void(std::optional<int> endsWith)> started)
{
    ShellPlatform& platform = shell.platform;
    if (!platform.program.createMainWindow()) {
        started(0);
        return;
    }
    readSwitches(shell);
    platform.settingsMenu.setItemChecked(IDM_TRACK_MOUSE, shell.app.appFlags & TrackMouse);
    platform.settingsMenu.setItemChecked(IDM_AUTO_LOCK, shell.app.appFlags & AutoLock);
    // The item starts unchecked; a player who never turned it on meets the menu as before.
    if (shell.showCombinations)
        platform.settingsMenu.setItemChecked(IDM_SHOW_COMBINATIONS, true);

    showNewPuzzleDialog(shell, true, [&shell, started = std::move(started)](bool made) {
        if (!made) {
            started(StartCancelled);
            return;
        }
        startHistoryIfNewBoard(shell);
        shell.shellFlags |= FitPending;
        createStatusBar(shell, std::string(shell.platform.resources.translate("Ready")), 1);
        shell.platform.mainWindow.show();
        // A window system that sends no size message on the first show still gets its one fit.
        if (shell.shellFlags & FitPending) {
            shell.shellFlags &= ~FitPending;
            fitWindowToBoard(shell);
        }
        started(std::nullopt);
    });
}

void endProgram(ShellState& shell)
{
    writeSwitches(shell);
    shell.app.currentBoard.reset();
}

int runProgram(ShellState& shell, const std::function<int()>& messageLoop)
{
    std::optional<int> endedAtStart;
    startProgram(shell, [&endedAtStart](std::optional<int> endsWith) { endedAtStart = endsWith; });
    if (endedAtStart)
        return *endedAtStart;
    const int exitCode = messageLoop();
    endProgram(shell);
    return exitCode;
}

} // namespace kelvar
