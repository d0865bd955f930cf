// The program's start, its message loop and its end.
#include "shell/Startup.h"

#include "resources/ResourceIds.h"
#include "shell/DrawingAids.h"
#include "shell/MainWindowHandlers.h"
#include "shell/NewPuzzleDialog.h"
#include "shell/PlayStatus.h"
#include "shell/PlayerSteps.h"
#include "shell/PuzzleCodeCommands.h"
#include "shell/SettingValues.h"
#include "shell/ShellState.h"

#include <memory>
#include <utility>

namespace kelvar {

namespace {

constexpr std::string_view TrackMouseValue = "Track Mouse";
constexpr std::string_view AutoLockValue = "Auto Lock";
constexpr std::string_view ShowCombinationsValue = "Show Combinations";
constexpr std::string_view HighlightFieldsValue = "Highlight Fields";
constexpr std::string_view HatchedErrorMarksValue = "Error Marks Without Colour";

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
    shell.highlightStoredOn = readSettingBool(*key, HighlightFieldsValue, false);
    setFlags<AppFlags>(shell.app.appFlags, HighlightFields, shell.highlightStoredOn);
    shell.hatchErrors = shell.hatchStoredOn = readSettingBool(*key, HatchedErrorMarksValue, false);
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
    const bool highlightOn = shell.app.appFlags & HighlightFields;
    if (highlightOn || shell.highlightStoredOn)
        writeSettingBool(*key, HighlightFieldsValue, highlightOn);
    if (shell.hatchErrors || shell.hatchStoredOn)
        writeSettingBool(*key, HatchedErrorMarksValue, shell.hatchErrors);
}

void showFirstBoard(ShellState& shell, const std::function<void(std::optional<int> endsWith)>& started)
{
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
}

void startWithNewPuzzleDialog(ShellState& shell, std::function<void(std::optional<int> endsWith)> started)
{
    showNewPuzzleDialog(shell, true, [&shell, started = std::move(started)](bool made) {
        if (!made) {
            started(StartCancelled);
            return;
        }
        showFirstBoard(shell, started);
    });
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
    // The drawing aids likewise, and the strips for those that are on.
    if (shell.highlightStoredOn)
        platform.settingsMenu.setItemChecked(IDM_HIGHLIGHT_FIELDS, true);
    if (shell.hatchErrors)
        platform.settingsMenu.setItemChecked(IDM_ERROR_MARKS_WITHOUT_COLOUR, true);
    if (shell.highlightStoredOn || shell.hatchErrors)
        reloadBoardArt(shell);

    // A code given to the program is played first; without a puzzle from it, the New-puzzle dialog.
    if (shell.startCode) {
        const std::string code = *std::exchange(shell.startCode, std::nullopt);
        enterPuzzleCode(shell, code, [&shell, started = std::move(started)](bool made) mutable {
            if (made)
                showFirstBoard(shell, started);
            else
                startWithNewPuzzleDialog(shell, std::move(started));
        });
        return;
    }
    startWithNewPuzzleDialog(shell, std::move(started));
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
