// The main window's size, activation, menu help, fit and paint.
#include "shell/MainWindowHandlers.h"

#include "shell/ClockPart.h"
#include "shell/DrawingAids.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <utility>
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
    } else if (width > 0 && height > 0) {
        boardAreaResized(shell);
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
    if (!shell.app.currentBoard || shell.zoom.fitting)
        return;
    // Under Fit the window keeps its size once it has one, and the board follows it.
    if (shell.zoom.fitToWindow && shell.zoom.windowSize) {
        boardAreaResized(shell);
        return;
    }
    useCellSet(shell, shell.zoom.percent);
    Window& window = shell.platform.mainWindow;
    const Rect& board = shell.app.currentBoard->boardRect;
    // Never narrower than the menu bar, which would wrap.
    const int width = std::max(board.width(), window.menuBarWidth());
    shell.zoom.fitting = true;
    // A second move covers a menu bar that wrapped or unwrapped with the first; then it stops.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Size client = window.clientSize();
        const int statusHeight = shell.platform.statusBar.height();
        if (client.width == width && client.height == board.height() + statusHeight)
            break;
        const Rect frame = window.frameRect();
        window.move({frame.left, frame.top, frame.right + width - client.width,
                     frame.bottom + board.height() + statusHeight - client.height},
                    true);
    }
    shell.zoom.fitting = false;
    centreBoard(shell);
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
        shell.status.firstPartWidth = widths.front();
        bar.setText(1, *shell.status.clock);
        return;
    }
    // The parts share the client width evenly; the program only ever asks for one.
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(partCount));
    for (int part = 0; part < partCount; ++part)
        widths.push_back(width * (part + 1) / partCount - width * part / partCount);
    bar.setParts(widths);
    shell.status.firstPartWidth = widths.empty() ? 0 : widths.front();
}

void showStatus(ShellState& shell)
{
    StatusSlots& status = shell.status;
    StatusBar& bar = shell.platform.statusBar;
    // A combinations line that the first part cannot show whole goes to rows of its own under it,
    // and stays there while other texts take the first part.
    const bool below = status.combinations && bar.textWidth(*status.combinations) > status.firstPartWidth;
    std::string lower = below
                            ? wrapAtWords(*status.combinations, shell.platform.mainWindow.clientSize().width,
                                          [&bar](std::string_view row) { return bar.textWidth(row); })
                            : std::string();
    const bool rowsChanged = lower != status.lowerRows;
    if (rowsChanged) {
        status.lowerRows = std::move(lower);
        bar.setLowerText(status.lowerRows);
    }
    const std::optional<std::string>* shown = nullptr;
    for (const std::optional<std::string>* slot :
         {&status.menuHelp, &status.hint, &status.solved, below ? nullptr : &status.combinations})
        if (slot && *slot) {
            shown = slot;
            break;
        }
    // "Ready" is kept in English, as the other slots compare it; it is shown translated.
    bar.setText(0, shown ? **shown : std::string(shell.platform.resources.translate(status.rest)));
    // The bar's height changed with its rows.
    if (rowsChanged)
        fitWindowToBoard(shell);
}

std::string wrapAtWords(std::string_view line, int width,
                        const std::function<int(std::string_view)>& textWidth)
{
    // The fields stand two spaces apart; a field's heading, up to its colon ("Across 23 in 3:" in
    // any language), is one unit and each combination after it another.
    struct Unit {
        std::string_view gap; // before the unit, unless it starts a row
        std::string_view text;
    };
    std::vector<Unit> units;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = std::min(line.find("  ", start), line.size());
        const std::string_view field = line.substr(start, end - start);
        const std::string_view fieldGap = units.empty() ? "" : "  ";
        const std::size_t colon = field.find(':');
        std::size_t word = 0;
        if (colon != std::string_view::npos) {
            units.push_back({fieldGap, field.substr(0, colon + 1)});
            word = colon + 1;
        }
        while (word < field.size()) {
            const std::size_t space = std::min(field.find(' ', word), field.size());
            if (space > word)
                units.push_back(
                    {units.empty() ? "" : (word == 0 ? fieldGap : " "), field.substr(word, space - word)});
            word = space + 1;
        }
        start = end + 2;
    }
    std::string rows;
    std::string row;
    for (const Unit& unit : units) {
        std::string longer = row;
        longer.append(unit.gap).append(unit.text);
        if (!row.empty() && textWidth(longer) > width) {
            rows.append(row).push_back('\n');
            row.clear();
        }
        if (!row.empty())
            row.append(unit.gap);
        row.append(unit.text);
    }
    return rows.append(row);
}

} // namespace kelvar
