// Zoom, Fit to Window and the cell set the board is drawn with.
#include "shell/BoardZoom.h"

#include "platform/CellArt.h"
#include "resources/ResourceIds.h"
#include "shell/DrawingAids.h"
#include "shell/MainWindowHandlers.h"
#include "shell/SettingValues.h"
#include "shell/ShellState.h"

#include <algorithm>

namespace kelvar {

namespace {

constexpr std::string_view ZoomValue = "Zoom";
constexpr std::string_view FitToWindowValue = "Fit to Window";
constexpr std::string_view WindowWidthValue = "Window Width";
constexpr std::string_view WindowHeightValue = "Window Height";

// The index of the percent's set in cellSets.
std::size_t setIndex(int percent)
{
    for (std::size_t index = 0; index < cellSets.size(); ++index)
        if (cellSets[index].percent == percent)
            return index;
    // A percent that matches no set exactly counts as the first set, so callers always have an
    // index to work with.
    return 0;
}

CommandId sizeCommand(std::size_t index)
{
    // The size commands' ids must run on from IDM_ZOOM_100 in the order of cellSets: index 2 is
    // IDM_ZOOM_100 + 2. A set added or moved needs its id to match.
    return static_cast<CommandId>(IDM_ZOOM_100 + index);
}

void showZoomMarks(ShellState& shell)
{
    Menu& menu = shell.platform.settingsMenu;
    const std::size_t shown = setIndex(shell.zoom.percent);
    for (std::size_t index = 0; index < cellSets.size(); ++index)
        menu.setItemChecked(sizeCommand(index), index == shown);
    menu.setItemChecked(IDM_FIT_TO_WINDOW, shell.zoom.fitToWindow);
}

// A size or a step chosen by the player: Fit goes off and the window is fitted to the board again.
void chooseZoom(ShellState& shell, int percent)
{
    BoardZoom& zoom = shell.zoom;
    zoom.zoomStored = true;
    // Fit goes off before the window is fitted: while it is on, a resize makes boardAreaResized
    // pick the set from the window's size and overwrite the chosen percent. fitStored lets the off
    // state reach the settings.
    if (zoom.fitToWindow) {
        zoom.fitToWindow = false;
        zoom.fitStored = true;
        shell.platform.mainWindow.setResizable(false);
    }
    // Stored before the marks are set, since showZoomMarks reads zoom.percent.
    zoom.percent = cellSetForZoom(percent).percent;
    showZoomMarks(shell);
    fitWindowToBoard(shell);
}

} // namespace

int zoomForScreenScale(int scalePercent)
{
    // Counts on cellSets rising in percent: the first set that reaches the scale is then the
    // smallest one that does. A scale above them all gets the last set.
    for (const CellSet& set : cellSets)
        if (set.percent >= scalePercent)
            return set.percent;
    return cellSets.back().percent;
}

int largestZoomThatFits(int rows, int columns, Size area)
{
    // The smallest set stands when none fits. The loop runs to the end and the last fit wins, so
    // the sets must rise in size. An exact fit counts: 20 rows and columns of 32 pixels fit 640 by
    // 640, but not 640 by 639.
    int fitting = cellSets.front().percent;
    for (const CellSet& set : cellSets)
        if (columns * set.cellSize <= area.width && rows * set.cellSize <= area.height)
            fitting = set.percent;
    return fitting;
}

void readZoomSettings(ShellState& shell, SettingsKey* key)
{
    BoardZoom& zoom = shell.zoom;
    // A null key reads like a missing value: the screen's scale decides, and zoomStored stays
    // false so that the percent is not written back.
    const std::optional<std::uint32_t> percent = key ? key->get(ZoomValue) : std::nullopt;
    zoom.zoomStored = percent.has_value();
    // The limit is tested on the unsigned value before the cast, as 4294967295 would become
    // negative as an int.
    if (percent)
        zoom.percent = *percent <= 400 ? cellSetForZoom(static_cast<int>(*percent)).percent : 100;
    else
        zoom.percent = zoomForScreenScale(shell.platform.mainWindow.screenScale());
    if (!key)
        return;
    // Presence and value are kept apart: a stored off is written again at the end, while a missing
    // value also reads as off but stays missing until the player changes Fit.
    zoom.fitStored = key->get(FitToWindowValue).has_value();
    zoom.fitToWindow = readSettingBool(*key, FitToWindowValue, false);
    const std::optional<std::uint32_t> width = key->get(WindowWidthValue);
    const std::optional<std::uint32_t> height = key->get(WindowHeightValue);
    // A size no screen has is no size to restore.
    if (width && height && *width > 0 && *height > 0 && *width <= 32767 && *height <= 32767)
        zoom.windowSize = Size{static_cast<std::int32_t>(*width), static_cast<std::int32_t>(*height)};
}

void writeZoomSettings(const ShellState& shell, SettingsKey& key)
{
    const BoardZoom& zoom = shell.zoom;
    if (zoom.zoomStored)
        key.set(ZoomValue, static_cast<std::uint32_t>(zoom.percent));
    if (zoom.fitStored || zoom.fitToWindow)
        writeSettingBool(key, FitToWindowValue, zoom.fitToWindow);
    // Width and height are written together or not at all, since readZoomSettings takes neither
    // without the other.
    if (zoom.windowSize && (zoom.fitStored || zoom.fitToWindow)) {
        key.set(WindowWidthValue, static_cast<std::uint32_t>(zoom.windowSize->width));
        key.set(WindowHeightValue, static_cast<std::uint32_t>(zoom.windowSize->height));
    }
}

void startZoom(ShellState& shell)
{
    useCellSet(shell, shell.zoom.percent);
    showZoomMarks(shell);
    if (!shell.zoom.fitToWindow)
        return;
    Window& window = shell.platform.mainWindow;
    window.setResizable(true);
    // Only a size is kept, so the window's top left corner stays where it is: a frame at (100, 50)
    // with a kept size of 800 by 600 ends at (900, 650).
    if (const std::optional<Size> size = shell.zoom.windowSize) {
        const Rect frame = window.frameRect();
        window.move({frame.left, frame.top, frame.left + size->width, frame.top + size->height}, false);
    }
}

void setZoom(ShellState& shell, int percent)
{
    chooseZoom(shell, percent);
}

void stepZoom(ShellState& shell, int steps)
{
    // Signed, so that a step down from index 0 gives -1, which the clamp brings back to 0. Under
    // Fit the step starts from the set fitted last, as useCellSet keeps zoom.percent current.
    const int index = static_cast<int>(setIndex(shell.zoom.percent)) + steps;
    chooseZoom(shell,
               cellSets[static_cast<std::size_t>(std::clamp(index, 0, int{cellSets.size()} - 1))].percent);
}

void setFitToWindow(ShellState& shell, bool on)
{
    BoardZoom& zoom = shell.zoom;
    zoom.fitToWindow = on;
    zoom.fitStored = true;
    shell.platform.mainWindow.setResizable(on);
    if (on) {
        const Rect frame = shell.platform.mainWindow.frameRect();
        // boardAreaResized records this size too, but it returns early without a board, so the
        // size is taken here first.
        zoom.windowSize = Size{frame.width(), frame.height()};
        boardAreaResized(shell);
    } else {
        fitWindowToBoard(shell);
    }
    showZoomMarks(shell);
}

void useCellSet(ShellState& shell, int percent)
{
    AppState& app = shell.app;
    const CellSet& set = cellSetForZoom(percent);
    shell.zoom.percent = set.percent;
    // The art and the board are checked separately: a board may have another cell width while the
    // renderer already has the right one, and then no art is reloaded.
    if (app.renderer.cellSize() != set.cellSize)
        reloadBoardArt(shell);
    if (app.currentBoard && app.currentBoard->cellWidth != set.cellSize) {
        app.currentBoard->setCellSize(static_cast<std::uint16_t>(set.cellSize));
        shell.platform.mainWindow.invalidateClient(true);
    }
}

void boardAreaResized(ShellState& shell)
{
    const Board* board = shell.app.currentBoard.get();
    if (!board)
        return;
    Window& window = shell.platform.mainWindow;
    if (shell.zoom.fitToWindow) {
        const Rect frame = window.frameRect();
        shell.zoom.windowSize = Size{frame.width(), frame.height()};
        const Size client = window.clientSize();
        const int before = shell.zoom.percent;
        // The status bar takes its height from the client area: 600 pixels with a bar of 22 leave
        // 578 for the rows.
        useCellSet(shell,
                   largestZoomThatFits(board->rowCount, board->columnCount,
                                       {client.width, client.height - shell.platform.statusBar.height()}));
        if (shell.zoom.percent != before)
            showZoomMarks(shell);
    }
    centreBoard(shell);
}

std::optional<Size> smallestClient(const ShellState& shell)
{
    const Board* board = shell.app.currentBoard.get();
    if (!board)
        return std::nullopt;
    // Measured with the smallest set, so that at this size or above largestZoomThatFits has at
    // least one set that really fits.
    const int cell = cellSets.front().cellSize;
    return Size{std::max(board->columnCount * cell, shell.platform.mainWindow.menuBarWidth()),
                board->rowCount * cell + shell.platform.statusBar.height()};
}

void centreBoard(ShellState& shell)
{
    Board* board = shell.app.currentBoard.get();
    if (!board)
        return;
    const Size client = shell.platform.mainWindow.clientSize();
    // Negative when the board is taller than the room for it. Both offsets are held at 0 below, so
    // that a board too large keeps its top left corner in view. A client 500 wide with a board 401
    // wide gives 99 / 2 = 49.
    const int spareHeight = client.height - shell.platform.statusBar.height() - board->boardRect.height();
    const Point topLeft{std::max((client.width - board->boardRect.width()) / 2, 0),
                        shell.zoom.fitToWindow ? std::max(spareHeight / 2, 0) : 0};
    if (topLeft == Point{board->boardRect.left, board->boardRect.top})
        return;
    board->moveTo(topLeft);
    shell.platform.mainWindow.invalidateClient(true);
}

} // namespace kelvar
