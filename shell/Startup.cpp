// The program's start, its message loop and its end.
#include "shell/Startup.h"

#include "resources/ResourceIds.h"
#include "shell/ClockPart.h"
#include "shell/DrawingAids.h"
#include "shell/FirstBoard.h"
#include "shell/KeptGame.h"
#include "shell/MainWindowHandlers.h"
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
constexpr std::string_view ContinueAtStartValue = "Continue at Start";
constexpr std::string_view HighlightFieldsValue = "Highlight Fields";
constexpr std::string_view HatchedErrorMarksValue = "Error Marks Without Colour";
constexpr std::string_view ShowClockValue = "Show Clock";

// Without the key both switches stay off; a key without a value turns that switch on.
void readSwitches(ShellState& shell)
{
    shell.continueAtStart = shell.continueAtStartDefault;
    const std::unique_ptr<SettingsKey> key = shell.platform.settings.openForReading();
    readZoomSettings(shell, key.get());
    if (!key)
        return;
    setFlags<AppFlags>(shell.app.appFlags, TrackMouse, readSettingBool(*key, TrackMouseValue, true));
    setFlags<AppFlags>(shell.app.appFlags, AutoLock, readSettingBool(*key, AutoLockValue, true));
    shell.showCombinations = readSettingBool(*key, ShowCombinationsValue, false);
    shell.combinationsStoredOn = shell.showCombinations;
    shell.continueAtStartStored = key->get(ContinueAtStartValue).has_value();
    shell.continueAtStart = readSettingBool(*key, ContinueAtStartValue, shell.continueAtStartDefault);
    shell.highlightStoredOn = readSettingBool(*key, HighlightFieldsValue, false);
    setFlags<AppFlags>(shell.app.appFlags, HighlightFields, shell.highlightStoredOn);
    shell.hatchErrors = shell.hatchStoredOn = readSettingBool(*key, HatchedErrorMarksValue, false);
    shell.showClock = readSettingBool(*key, ShowClockValue, false);
    shell.clockStoredOn = shell.showClock;
}

} // namespace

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
    // Only once changed, for the same reason.
    if (shell.continueAtStart != shell.continueAtStartDefault || shell.continueAtStartStored) {
        writeSettingBool(*key, ContinueAtStartValue, shell.continueAtStart);
        shell.continueAtStartStored = true;
    }
    const bool highlightOn = shell.app.appFlags & HighlightFields;
    if (highlightOn || shell.highlightStoredOn)
        writeSettingBool(*key, HighlightFieldsValue, highlightOn);
    if (shell.hatchErrors || shell.hatchStoredOn)
        writeSettingBool(*key, HatchedErrorMarksValue, shell.hatchErrors);
    if (shell.showClock || shell.clockStoredOn)
        writeSettingBool(*key, ShowClockValue, shell.showClock);
    writeZoomSettings(shell, *key);
}

namespace {

void showFirstBoard(ShellState& shell, const std::function<void(std::optional<int> endsWith)>& started)
{
    startHistoryIfNewBoard(shell);
    if (shell.settingsWrittenAtChange)
        writeSwitches(shell);
    shell.shellFlags |= FitPending;
    // The clock's text first, so that the bar is made with its part.
    updateClock(shell);
    createStatusBar(shell, std::string(shell.platform.resources.translate("Ready")), 1);
    shell.platform.mainWindow.show();
    // A window system that sends no size message on the first show still gets its one fit.
    if (shell.shellFlags & FitPending) {
        shell.shellFlags &= ~FitPending;
        fitWindowToBoard(shell);
    }
    started(std::nullopt);
}

} // namespace

void startProgram(ShellState& shell, std::function<void(std::optional<int> endsWith)> started,
                  const std::optional<std::string>& givenFile)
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
    if (shell.showClock)
        platform.settingsMenu.setItemChecked(IDM_SHOW_CLOCK, true);

    // The drawing aids likewise, and the strips for those that are on.
    if (shell.highlightStoredOn)
        platform.settingsMenu.setItemChecked(IDM_HIGHLIGHT_FIELDS, true);
    if (shell.hatchErrors)
        platform.settingsMenu.setItemChecked(IDM_ERROR_MARKS_WITHOUT_COLOUR, true);
    if (shell.highlightStoredOn || shell.hatchErrors)
        reloadBoardArt(shell);
    startZoom(shell);

    if (shell.continueAtStart)
        platform.settingsMenu.setItemChecked(IDM_CONTINUE_AT_START, true);
    readPreviousKept(shell);

    makeFirstBoard(shell, givenFile, [&shell, started = std::move(started)](bool made) {
        if (made)
            showFirstBoard(shell, started);
        else
            started(StartCancelled);
    });
}

void endProgram(ShellState& shell)
{
    keepGameNow(shell);
    writeSwitches(shell);
    shell.app.currentBoard.reset();
}

int runProgram(ShellState& shell, const std::function<int()>& messageLoop,
               const std::optional<std::string>& givenFile)
{
    std::optional<int> endedAtStart;
    startProgram(
        shell, [&endedAtStart](std::optional<int> endsWith) { endedAtStart = endsWith; }, givenFile);
    if (endedAtStart)
        return *endedAtStart;
    const int exitCode = messageLoop();
    endProgram(shell);
    return exitCode;
}

} // namespace kelvar
