// The clock's part: its text from the board and the play clock, and the pause of the time played.
#include "shell/ClockPart.h"

#include "resources/ResourceIds.h"
#include "shell/MainWindowHandlers.h"
#include "shell/PlayStatus.h"
#include "shell/ShellState.h"
#include "shell/ShellTimers.h"

namespace kelvar {

namespace {

// A tick lands just past the whole second, so that its text is that second's.
constexpr std::uint32_t TickMargin = 10;

// Off, the time counts as it always has: on, only while the player can be playing.
bool timeRuns(const ShellState& shell)
{
    if (!shell.showClock)
        return true;
    return (shell.shellFlags & AppActive) && !(shell.shellFlags & Minimized) && !shell.solvedTick;
}

} // namespace

std::string levelText(std::optional<PuzzleLevel> level, int rows, int columns)
{
    std::string size = std::to_string(rows) + " x " + std::to_string(columns);
    if (!level || *level == PuzzleLevel::Any)
        return size;
    return std::string(levelName(*level)) + " " + size;
}

void setShowClock(ShellState& shell, bool on)
{
    shell.showClock = on;
    shell.platform.settingsMenu.setItemChecked(IDM_SHOW_CLOCK, on);
    updateClock(shell);
    setStatusParts(shell, 1);
    showStatus(shell);
}

void updateClock(ShellState& shell)
{
    PlayClock& clock = shell.playClock;
    const bool runs = timeRuns(shell);
    // The tick count is read only when something is to change, so that with the clock off no
    // input reads it.
    if (runs == clock.paused) {
        const std::uint32_t now = shell.platform.clock.ticks();
        if (runs)
            clock.resume(now);
        else
            clock.pause(shell.solvedTick.value_or(now));
    }
    Timers& timers = shell.platform.timers;
    if (!shell.showClock || !shell.app.currentBoard) {
        shell.status.clock.reset();
        timers.stopTimer(ClockTimer);
        return;
    }
    const Board& board = *shell.app.currentBoard;
    const std::uint32_t played = clock.playedAt(shell.solvedTick.value_or(shell.platform.clock.ticks()));
    std::string text = levelText(shell.game.difficulty, board.rowCount - 1, board.columnCount - 1) + "  " +
                       playTimeText(played);
    if (text != shell.status.clock) {
        shell.platform.statusBar.setText(1, text);
        shell.status.clock = std::move(text);
    }
    if (runs)
        timers.startTimer(ClockTimer, 1000 - played % 1000 + TickMargin, [&shell] { updateClock(shell); });
    else
        timers.stopTimer(ClockTimer);
}

} // namespace kelvar
