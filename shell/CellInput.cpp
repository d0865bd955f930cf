// The player's keys, mouse and wheel.
#include "CellInput.h"

#include "board/ActiveCell.h"
#include "board/BoardSetup.h"
#include "board/CellMarks.h"
#include "platform/VirtualKeys.h"
#include "shell/CellOperations.h"
#include "shell/PlayerSteps.h"
#include "shell/ShellState.h"

#include <optional>

namespace kelvar {

namespace {

// Turns keys, mouse moves, clicks and wheel turns into changes of the board's digit cells. The
// public handlers at the end wrap the private ones in asStep, which takes the work as a lambda.
// The private handlers fetch a copy of the active cell, or of the one under the pointer, and pass
// it to the cell operations. That copy does not follow later changes, so code that needs the state
// after a change must read the board again.
constexpr int WheelNotch = 120;

// Page Up, Page Down and the wheel run through 1..9 and empty (10) as one cycle.
std::uint8_t stepValue(std::uint8_t value, int steps)
{
    // Counting from zero makes the cycle a plain remainder, but in C++ the remainder of a negative
    // number is negative, hence the added 10. Value 1 stepped by -1 gives -1, then 9, and returns
    // 10 (empty); value 10 stepped by 1 gives 0 and returns 1.
    int t = (steps + value - 1) % 10;
    if (t < 0)
        t += 10;
    return static_cast<std::uint8_t>(t + 1);
}

// The keys that act whatever the lock; false for any other key.
bool runLockFreeKey(ShellState& shell, const BoardCell& cell, VirtualKey key)
{
    AppState& app = shell.app;
    switch (key) {
    case KeySpace:
    case KeyMultiply:
        toggleCellLock(app, cell, true);
        return true;
    case KeyLeft:
        moveActiveCell(shell, -1, 0, true);
        return true;
    case KeyUp:
        moveActiveCell(shell, 0, -1, true);
        return true;
    case KeyRight:
        moveActiveCell(shell, 1, 0, true);
        return true;
    case KeyDown:
        moveActiveCell(shell, 0, 1, true);
        return true;
    case KeyShift:
        lockCell(app, cell, true);
        return true;
    case KeyControl:
        unlockCell(app, cell, true);
        return true;
    case KeyReturn:
    case KeyApps: {
        // Dereferenced without a check because the caller got the cell from the current board. The
        // menu opens at the cell's bottom right pixel.
        const Board& board = *app.currentBoard;
        showContextMenu(shell, Point{cell.x + board.cellWidth - 1, cell.y + board.cellHeight - 1},
                        TrackButton::Left);
        return true;
    }
    default:
        return false;
    }
}

// The value a key gives an unlocked cell; none for a key that sets no value.
std::optional<std::uint8_t> valueForKey(VirtualKey key, std::uint8_t value)
{
    // The top row and the number pad each have ten consecutive key codes, so the distance from the
    // zero key is the digit. Zero itself empties the cell.
    for (const VirtualKey zero : {Key0, KeyNumPad0}) {
        if (key == zero)
            return EmptyValue;
        if (key > zero && key <= zero + 9)
            return static_cast<std::uint8_t>(key - zero);
    }
    switch (key) {
    case KeyPageUp:
    case KeyAdd:
        return stepValue(value, 1);
    case KeyPageDown:
    case KeySubtract:
        return stepValue(value, -1);
    default:
        return std::nullopt;
    }
}

std::optional<BoardCell> digitCellAt(const ShellState& shell, int x, int y)
{
    // A cell returned from here proves that a board exists, and the mouse handlers dereference
    // currentBoard on the strength of that.
    std::optional<BoardCell> cell =
        shell.app.currentBoard ? shell.app.currentBoard->cellAt(x, y) : std::nullopt;
    if (cell && cell->kind != DigitCell)
        return std::nullopt;
    return cell;
}

bool isLocked(const BoardCell& cell)
{
    return (cell.flags & CellLocked) != 0;
}

void keyDown(ShellState& shell, VirtualKey key)
{
    // The order of the tests matters: the lock-free keys run before the lock is looked at,
    // otherwise a locked cell could be neither left with the arrows nor unlocked from the
    // keyboard.
    const std::optional<BoardCell> cell = activeDigitCell(shell.app);
    if (!cell || runLockFreeKey(shell, *cell, key) || isLocked(*cell))
        return;
    if (const std::optional<std::uint8_t> value = valueForKey(key, cell->value))
        setCellValue(shell.app, *cell, *value, true);
}

void mouseMove(ShellState& shell, int x, int y, std::uint32_t keyState)
{
    AppState& app = shell.app;
    if (!(app.appFlags & AppActive))
        return;
    const std::optional<BoardCell> cell = digitCellAt(shell, x, y);
    if (!cell)
        return;
    Board& board = *app.currentBoard;
    // Dragging with Shift locks the cells passed over and with Ctrl unlocks them; Shift wins when
    // both are held. Cells already in the wanted state are left alone.
    if ((keyState & MouseShift) && !isLocked(*cell))
        lockCell(app, *cell, false);
    else if ((keyState & MouseControl) && !(keyState & MouseShift) && isLocked(*cell))
        unlockCell(app, *cell, false);
    // The copy in cell dates from before the calls above, so a difference from the board's flags
    // shows that the lock really changed.
    const bool lockChanged = board.getCell(cell->pos).flags != cell->flags;
    const bool active = cell->pos == app.activePos;

    if (app.appFlags & TrackMouse) {
        // While tracking, the cell under the pointer becomes the active one. If it already is, it
        // is redrawn and the menu updated only after a lock change, so moves within one cell cost
        // nothing more.
        if (!active) {
            selectCell(app, *cell, true);
        } else if (lockChanged) {
            board.refreshCell(cell->pos, app.platform.mainWindow);
            updateCellMenu(app);
        }
        return;
    }
    board.refreshCell(cell->pos, app.platform.mainWindow);
    if (active)
        updateCellMenu(app);
}

void leftButtonDown(ShellState& shell, int x, int y)
{
    const std::optional<BoardCell> cell = digitCellAt(shell, x, y);
    if (!cell)
        return;
    // The first click on a cell selects it, and a further click on the same cell toggles its lock.
    if (cell->pos == shell.app.activePos)
        toggleCellLock(shell.app, *cell, true);
    else
        selectCell(shell.app, *cell, true);
}

void rightButtonDown(ShellState& shell, int x, int y)
{
    const std::optional<BoardCell> cell = digitCellAt(shell, x, y);
    if (!cell)
        return;
    // The menu's commands act on the active cell, so the clicked cell must be selected before the
    // menu opens.
    if (cell->pos != shell.app.activePos)
        selectCell(shell.app, *cell, true);
    showContextMenu(shell, Point{x, y}, TrackButton::Right);
}

void mouseWheel(ShellState& shell, int delta)
{
    const std::optional<BoardCell> cell = activeDigitCell(shell.app);
    // Whole notches only: a smaller delta stores the same value again, and parts are not summed.
    if (cell && !isLocked(*cell))
        setCellValue(shell.app, *cell, stepValue(cell->value, delta / WheelNotch), true);
}

} // namespace

void onKeyDown(ShellState& shell, VirtualKey key)
{
    // The bare Shift and Ctrl key-downs that begin a shortcut make chord steps.
    const VirtualKey chordKey = key == KeyShift || key == KeyControl ? key : VirtualKey{0};
    asStep(shell, chordKey, true, [&] { keyDown(shell, key); });
}

bool onSystemKeyDown(ShellState& shell, VirtualKey key)
{
    if (key < Key0 || key > Key0 + 9)
        return false;
    asStep(shell, 0, true, [&] {
        if (const std::optional<BoardCell> cell = activeDigitCell(shell.app)) {
            if (key == Key0)
                clearCellMarks(shell.app, *cell);
            else
                toggleCellMark(shell.app, *cell, static_cast<unsigned>(key - Key0));
        }
    });
    // The top-row digits count as handled even when no digit cell is active and nothing was
    // changed.
    return true;
}

void onMouseMove(ShellState& shell, int x, int y, std::uint32_t keyState)
{
    asStep(shell, 0, false, [&] { mouseMove(shell, x, y, keyState); });
}

void onLeftButtonDown(ShellState& shell, int x, int y)
{
    asStep(shell, 0, true, [&] { leftButtonDown(shell, x, y); });
}

void onRightButtonDown(ShellState& shell, int x, int y)
{
    asStep(shell, 0, true, [&] { rightButtonDown(shell, x, y); });
}

int onMouseWheel(ShellState& shell, int delta)
{
    asStep(shell, 0, true, [&] { mouseWheel(shell, delta); });
    return 0;
}

} // namespace kelvar
