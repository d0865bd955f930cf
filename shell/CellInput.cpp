// The player's keys, mouse and wheel.
#include "CellInput.h"

#include "board/ActiveCell.h"
#include "board/BoardSetup.h"
#include "board/CellMarks.h"
#include "platform/Keys.h"
#include "shell/CellOperations.h"
#include "shell/PlayerSteps.h"
#include "shell/ShellState.h"

#include <optional>

namespace kelvar {

namespace {

constexpr int WheelNotch = 120;

// Page Up, Page Down and the wheel run through 1..9 and empty (10) as one cycle.
std::uint8_t stepValue(std::uint8_t value, int steps)
{
    // Values 1..10 are shifted to 0..9 for the remainder and back. One step up from 9 gives 9 % 10
    // = 9, so 10, empty; one more gives 10 % 10 = 0, so 1. A remainder can be negative in C++: one
    // step down from 1 gives -1, and adding 10 makes it 9, so empty again.
    int t = (steps + value - 1) % 10;
    if (t < 0)
        t += 10;
    return static_cast<std::uint8_t>(t + 1);
}

// The keys that act whatever the lock; false for any other key.
bool runLockFreeKey(ShellState& shell, const BoardCell& cell, Key key)
{
    AppState& app = shell.app;
    // keyDown asks here before it looks at the lock, and true ends the key there, so a key listed
    // here never reaches valueForKey.
    switch (key) {
    case Key::Space:
    case Key::Multiply:
        toggleCellLock(app, cell, true);
        return true;
    case Key::Left:
        moveActiveCell(shell, -1, 0, true);
        return true;
    case Key::Up:
        moveActiveCell(shell, 0, -1, true);
        return true;
    case Key::Right:
        moveActiveCell(shell, 1, 0, true);
        return true;
    case Key::Down:
        moveActiveCell(shell, 0, 1, true);
        return true;
    // The modifier acts on the active cell as soon as it goes down. If it is still held during an
    // arrow key, moveActiveCell does the same to the cell it reaches.
    case Key::Shift:
        lockCell(app, cell, true);
        return true;
    case Key::Control:
        unlockCell(app, cell, true);
        return true;
    case Key::Return:
    case Key::Apps: {
        // The menu opens one pixel inside the cell's bottom right corner. The board is there,
        // since the cell was read from it.
        const Rect place = app.currentBoard->cellRect(cell.pos);
        showContextMenu(shell, Point{place.right - 1, place.bottom - 1}, TrackButton::Left);
        return true;
    }
    default:
        return false;
    }
}

// The value a key gives an unlocked cell; none for a key that sets no value.
std::optional<std::uint8_t> valueForKey(Key key, std::uint8_t value)
{
    // The top row is tried first, then the keypad. Offset 0 empties the cell, 1 to 9 are the digit
    // itself, and any other offset means the key is not in that row.
    for (const Key zero : {Key::Digit0, Key::NumPad0}) {
        const int digit = keyOffset(key, zero);
        if (digit == 0)
            return EmptyValue;
        if (digit > 0 && digit <= 9)
            return static_cast<std::uint8_t>(digit);
    }
    switch (key) {
    case Key::PageUp:
    case Key::Add:
        return stepValue(value, 1);
    case Key::PageDown:
    case Key::Subtract:
        return stepValue(value, -1);
    default:
        return std::nullopt;
    }
}

std::optional<BoardCell> digitCellAt(const ShellState& shell, int x, int y)
{
    std::optional<BoardCell> cell =
        shell.app.currentBoard ? shell.app.currentBoard->cellAt(x, y) : std::nullopt;
    // Clue and block cells count as no cell, so the mouse handlers neither select nor lock them.
    if (cell && cell->kind != DigitCell)
        return std::nullopt;
    return cell;
}

bool isLocked(const BoardCell& cell)
{
    return (cell.flags & CellLocked) != 0;
}

void keyDown(ShellState& shell, Key key)
{
    const std::optional<BoardCell> cell = activeDigitCell(shell.app);
    // The order matters: the optional is tested before it is dereferenced, and the lock-free keys
    // run before the lock is checked, or Space could never unlock a locked cell.
    if (!cell || runLockFreeKey(shell, *cell, key) || isLocked(*cell))
        return;
    // Ctrl with the keypad's + and - is the zoom's, wherever the window system delivers it too.
    if ((key == Key::Add || key == Key::Subtract) && shell.platform.keys.isKeyDown(Key::Control))
        return;
    if (const std::optional<std::uint8_t> value = valueForKey(key, cell->value))
        setCellValue(shell.app, *cell, *value, true);
}

void mouseMove(ShellState& shell, int x, int y, ModifierKeys held)
{
    AppState& app = shell.app;
    if (!(shell.shellFlags & AppActive))
        return;
    const std::optional<BoardCell> cell = digitCellAt(shell, x, y);
    if (!cell)
        return;
    Board& board = *app.currentBoard;
    // Shift wins when both keys are held: Ctrl unlocks only without it.
    const bool shift = holds(held, ModifierKeys::Shift);
    if (shift && !isLocked(*cell))
        lockCell(app, *cell, false);
    else if (holds(held, ModifierKeys::Control) && !shift && isLocked(*cell))
        unlockCell(app, *cell, false);
    // cell is a copy from before the lock was touched, so a difference from the board's flags now
    // shows that this move changed the lock.
    const bool lockChanged = board.getCell(cell->pos).flags != cell->flags;
    const bool active = cell->pos == app.activePos;

    // With TrackMouse the active cell follows the pointer, and a move within it redraws only after
    // a lock change. Without it the active cell stays where it is, and the cell under the pointer
    // is redrawn on each move.
    if (app.appFlags & TrackMouse) {
        if (!active) {
            selectCell(app, *cell, true);
        } else if (lockChanged) {
            board.refreshCell(cell->pos, app.platform.changes);
            reportActiveCell(app);
        }
        return;
    }
    board.refreshCell(cell->pos, app.platform.changes);
    if (active)
        reportActiveCell(app);
}

void leftButtonDown(ShellState& shell, int x, int y)
{
    const std::optional<BoardCell> cell = digitCellAt(shell, x, y);
    if (!cell)
        return;
    // The first press on a cell only selects it; a press on the cell that is already active
    // toggles its lock.
    if (cell->pos == shell.app.activePos)
        toggleCellLock(shell.app, *cell, true);
    else
        selectCell(shell.app, *cell, true);
}

void tap(ShellState& shell, int x, int y)
{
    const std::optional<BoardCell> cell = digitCellAt(shell, x, y);
    if (cell && cell->pos != shell.app.activePos)
        selectCell(shell.app, *cell, true);
}

void rightButtonDown(ShellState& shell, int x, int y)
{
    const std::optional<BoardCell> cell = digitCellAt(shell, x, y);
    if (!cell)
        return;
    // Selected before the menu opens, because the Cell menu's commands work on the active cell and
    // know nothing of the pixel clicked.
    if (cell->pos != shell.app.activePos)
        selectCell(shell.app, *cell, true);
    showContextMenu(shell, Point{x, y}, TrackButton::Right);
}

void mouseWheel(ShellState& shell, int delta)
{
    // Each notch is one step of stepValue: a delta of 240 takes 8 two steps up to 10, empty, and
    // -120 takes 1 down to empty.
    const std::optional<BoardCell> cell = activeDigitCell(shell.app);
    // Whole notches only: a smaller delta stores the same value again, and parts are not summed.
    if (cell && !isLocked(*cell))
        setCellValue(shell.app, *cell, stepValue(cell->value, delta / WheelNotch), true);
}

} // namespace

void onKeyDown(ShellState& shell, Key key)
{
    // The bare Shift and Ctrl key-downs that begin a shortcut make chord steps.
    const Key chordKey = key == Key::Shift || key == Key::Control ? key : Key::None;
    asStep(shell, chordKey, true, [&] { keyDown(shell, key); });
}

bool onSystemKeyDown(ShellState& shell, Key key)
{
    const int digit = keyOffset(key, Key::Digit0);
    if (digit < 0 || digit > 9)
        return false;
    asStep(shell, Key::None, true, [&] {
        if (const std::optional<BoardCell> cell = activeDigitCell(shell.app)) {
            if (digit == 0)
                clearCellMarks(shell.app, *cell);
            else
                toggleCellMark(shell.app, *cell, static_cast<unsigned>(digit));
        }
    });
    // True even when no digit cell is active, so that Alt with a digit counts as the shell's key
    // whatever the board's state.
    return true;
}

void onMouseMove(ShellState& shell, int x, int y, ModifierKeys held)
{
    asStep(shell, Key::None, false, [&] { mouseMove(shell, x, y, held); });
}

void onLeftButtonDown(ShellState& shell, int x, int y)
{
    asStep(shell, Key::None, true, [&] { leftButtonDown(shell, x, y); });
}

void onRightButtonDown(ShellState& shell, int x, int y)
{
    asStep(shell, Key::None, true, [&] { rightButtonDown(shell, x, y); });
}

void onTap(ShellState& shell, int x, int y)
{
    asStep(shell, Key::None, true, [&] { tap(shell, x, y); });
}

int onMouseWheel(ShellState& shell, int delta)
{
    asStep(shell, Key::None, true, [&] { mouseWheel(shell, delta); });
    return 0;
}

bool isDigitCellAt(const ShellState& shell, int x, int y)
{
    return digitCellAt(shell, x, y).has_value();
}

} // namespace kelvar
