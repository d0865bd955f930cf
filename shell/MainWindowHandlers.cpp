// The main window's size, activation, menu help, fit and paint.
#include "shell/MainWindowHandlers.h"

#include "board/BoardDrawing.h"
#include "shell/ShellState.h"

namespace kelvar {

namespace {

// Menu selection flags, with the values Win32 gives them.
constexpr std::uint16_t MenuClosed = 0xFFFF;
constexpr std::uint16_t PopupItem = 0x0010;
constexpr std::uint16_t SeparatorItem = 0x0800;

// The status bar holds 256 characters with the terminator.
constexpr std::size_t StatusTextLength = 255;

} // namespace

void onSize(ShellState& shell, std::uint32_t sizeType, int width, int height)
{
    shell.platform.statusBar.forwardSize(sizeType, width, height);
    resetStatusParts(shell, 1);
    if (shell.app.appFlags & FitPending) {
        // Cleared first: the moves of the fit send size messages of their own.
        shell.app.appFlags &= ~FitPending;
        fitWindowToBoard(shell);
    }
}

void onActivateApp(ShellState& shell, bool active)
{
    setFlags<AppFlags>(shell.app.appFlags, AppActive, active);
}

void showMenuHelp(ShellState& shell, std::uint16_t item, std::uint16_t flags)
{
    shell.statusText.clear();
    const bool noHelp = flags == MenuClosed || (flags & (PopupItem | SeparatorItem)) || item == 0;
    if (!noHelp)
        shell.statusText = shell.platform.resources.loadString(item, StatusTextLength);
    setStatusText(shell, shell.statusText);
    shell.statusShows = StatusContent::Specified;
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
        paintBoard(*shell.app.currentBoard, target, updateRect);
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
    shell.platform.statusBar.setParts(partCount, shell.platform.mainWindow.clientSize().width);
    setStatusText(shell, "Ready");
    shell.statusShows = StatusContent::Specified;
}

void setStatusText(ShellState& shell, std::string_view text)
{
    shell.platform.statusBar.setText(text);
}

} // namespace kelvar
