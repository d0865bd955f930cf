// The board's size on screen: the cell set that the zoom chose, or under Fit to Window the largest
// set that the window's client area holds, and the stored values that keep them.
#pragma once

#include "platform/Rect.h"
#include "platform/SettingsStore.h"

#include <optional>

namespace kelvar {

struct ShellState;

struct BoardZoom {
    int percent = 100; // of the cell set the board is drawn with
    bool fitToWindow = false;
    // Stored at start or chosen since: only then written at the end, so a player who never zooms
    // finds the settings as before.
    bool zoomStored = false;
    bool fitStored = false;
    std::optional<Size> windowSize; // the frame's size, kept while Fit is on
    bool fitting = false;           // a fit is moving the window; its size messages do not fit again
};

// The set for a screen's scale: the smallest at least as large (125 %, 120 dots per inch: 150 %).
int zoomForScreenScale(int scalePercent);
// The largest set at which a board of that many rows and columns fits in area; the smallest when
// none does.
int largestZoomThatFits(int rows, int columns, Size area);

// "Zoom" (a set's percent; any other value gives 100, none the screen's scale), "Fit to Window",
// "Window Width" and "Window Height"; key may be null.
void readZoomSettings(ShellState& shell, SettingsKey* key);
void writeZoomSettings(const ShellState& shell, SettingsKey& key);

// Before the first board: its cell set, the menu's marks, and under Fit the window's kept size.
void startZoom(ShellState& shell);

// The Zoom submenu's commands. A size or a step turns Fit off.
void setZoom(ShellState& shell, int percent);
void stepZoom(ShellState& shell, int steps);
void setFitToWindow(ShellState& shell, bool on);

// The board drawn at that set's cell size (the percent's set, 100 % when there is none).
void useCellSet(ShellState& shell, int percent);
// After the client area changed size: under Fit the set that fits it; the board centred.
void boardAreaResized(ShellState& shell);
// The smallest client area that a resizable window may be given: a menu bar on one line, the board
// at 100 % and the status bar under it; nothing without a board.
std::optional<Size> smallestClient(const ShellState& shell);
// The board in the middle of the client's width; under Fit also of its height above the status bar.
void centreBoard(ShellState& shell);

} // namespace kelvar
