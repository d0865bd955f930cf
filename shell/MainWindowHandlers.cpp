// The main window's size, activation, menu help, fit and paint.
#include "shell/MainWindowHandlers.h"

#include "shell/ClockPart.h"
#include "shell/DrawingAids.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <vector>

namespace kelvar {

void onSize(ShellState& shell, int width, int height)
{
    const bool minimized = width == 0 && height == 0;
    if (minimized != bool(shell.shellFlags & Minimized)) {
        setFlags<ShellFlags>(shell.shellFlags, Minimized, minimized);
        updateClock(shell);
    }
    resetStatusParts(shell, 1);
    if (shell.shellFlags & FitPending) {
        // Cleared first: the moves of the fit send size messages of their own.
        shell.shellFlags &= ~FitPending;
        fitWindowToBoard(shell);
    }
}

void onActivateApp(ShellState& shell, bool active)
{
    setFlags<ShellFlags>(shell.shellFlags, AppActive, active);
    updateClock(shell);
}

void showMenuHelp(ShellState& shell, const MenuHighlight& highlight)
{
    StatusSlots& status = shell.status;
    if (highlight.kind == MenuHighlight::Closed) {
        status.menuHelp.reset();
        status.rest.clear();
    } else if (highlight.kind == MenuHighlight::Command && highlight.command != 0) {
        status.menuHelp = shell.platform.resources.loadString(highlight.command, StatusTextLength);
    } else {
        status.menuHelp = std::string();
    }
    showStatus(shell);
}

void fitWindowToBoard(ShellState& shell)
{
    if (!shell.app.currentBoard)
        return;
    Window& window = shell.platform.mainWindow;
    const Rect& board = shell.app.currentBoard->boardRect;
    // A second move covers a menu bar that wrapped or unwrapped with the first; then it stops.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Size client = window.clientSize();
        const int statusHeight = shell.platform.statusBar.height();
        if (client.width == board.width() && client.height == board.height() + statusHeight)
            return;
        const Rect frame = window.frameRect();
        window.move({frame.left, frame.top, frame.right + board.width() - client.width,
                     frame.bottom + board.height() + statusHeight - client.height},
                    true);
    }
}

void paintMainWindow(const ShellState& shell, DrawingTarget& target, const Rect& updateRect)
{
    if (shell.app.currentBoard)
        shell.app.renderer.paint(*shell.app.currentBoard, target, updateRect, highlightedFieldsOf(shell));
}

bool createStatusBar(ShellState& shell, std::string_view text, int partCount)
{
    if (!shell.platform.statusBar.create(text))
        return false;
    resetStatusParts(shell, partCount);
    return true;
}

void resetStatusParts(ShellState& shell, int partCount)
{
    setStatusParts(shell, partCount);
    shell.status.rest = "Ready";
    showStatus(shell);
}

void setStatusParts(ShellState& shell, int partCount)
{
    const int width = shell.platform.mainWindow.clientSize().width;
    StatusBar& bar = shell.platform.statusBar;
    if (shell.status.clock) {
        const std::vector<int> widths{std::max(0, width - ClockPartWidth), RestOfTheBar};
        bar.setParts(widths);
        bar.setText(1, *shell.status.clock);
        return;
    }
    // The parts share the client width evenly; the program only ever asks for one.
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(partCount));
    for (int part = 0; part < partCount; ++part)
        widths.push_back(width * (part + 1) / partCount - width * part / partCount);
    bar.setParts(widths);
}

void showStatus(ShellState& shell)
{
    const StatusSlots& status = shell.status;
    for (const std::optional<std::string>* slot :
         {&status.menuHelp, &status.hint, &status.solved, &status.combinations})
        if (*slot) {
            shell.platform.statusBar.setText(0, **slot);
            return;
        }
    // "Ready" is kept in English, as the other slots compare it; it is shown translated.
    shell.platform.statusBar.setText(0, std::string(shell.platform.resources.translate(status.rest)));
}

} // namespace kelvar
