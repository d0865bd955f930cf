// Moving the active cell, the Cell menu as a context menu, and the answers shown.
#include "shell/CellOperations.h"

#include "board/ActiveCell.h"
#include "board/BoardSetup.h"
#include "platform/VirtualKeys.h"
#include "shell/ShellState.h"

namespace kelvar {

namespace {

// One coordinate of a walk over the board: a step that wraps around at the board's edges.
std::int16_t wrapStep(std::int16_t at, int step, std::int16_t count)
{
    const int next = at + step;
    if (next < 0)
        return static_cast<std::int16_t>(count - 1);
    if (next >= count)
        return 0;
    return static_cast<std::int16_t>(next);
}

// The value is marked as shown, for the solved puzzle to say it had help.
void showAnswerIn(ShellState& shell, const BoardCell& cell)
{
    setCellValue(shell.app, cell, cell.answer, true);
    if (cell.kind == DigitCell)
        shell.app.currentBoard->setShownByAnswer(cell.pos, true);
}

} // namespace

std::optional<BoardCell> activeDigitCell(const AppState& state)
{
    if (state.activePos == NoCell)
        return std::nullopt;
    const BoardCell cell = state.currentBoard->getCell(state.activePos);
    if (cell.kind != DigitCell)
        return std::nullopt;
    return cell;
}

void moveActiveCell(ShellState& shell, int columnStep, int rowStep, bool repaint)
{
    AppState& app = shell.app;
    if (app.activePos == NoCell)
        return;
    const Board& board = *app.currentBoard;
    const CellPos start = app.activePos;
    CellPos at = start;
    BoardCell found;
    do {
        // Compared after the wrap, so that a row or column with no other digit cell always ends
        // the walk, wherever the start lies.
        if (rowStep != 0) {
            at.row = wrapStep(at.row, rowStep, board.rowCount);
            if (at.row == start.row)
                return;
        }
        if (columnStep != 0) {
            at.column = wrapStep(at.column, columnStep, board.columnCount);
            if (at.column == start.column)
                return;
        }
        found = board.getCell(at);
    } while (found.kind != DigitCell);

    if (shell.platform.keys.isKeyDown(KeyShift))
        lockCell(app, found, false);
    else if (shell.platform.keys.isKeyDown(KeyControl))
        unlockCell(app, found, false);
    selectCell(app, found, repaint);
}

void showContextMenu(ShellState& shell, Point client, TrackButton button)
{
    shell.platform.cellMenu.popUp(shell.platform.mainWindow.clientToScreen(client), button);
}

void showCellAnswer(ShellState& shell)
{
    if (const std::optional<BoardCell> cell = activeDigitCell(shell.app))
        showAnswerIn(shell, *cell);
}

void showFieldAnswer(ShellState& shell, FieldAxis axis)
{
    const std::optional<BoardCell> active = activeDigitCell(shell.app);
    if (!active)
        return;
    const Board& board = *shell.app.currentBoard;
    for (CellPos pos = nextFieldCell(board, fieldClue(board, active->pos, axis), axis); pos != NoCell;
         pos = nextFieldCell(board, pos, axis)) {
        const BoardCell cell = board.getCell(pos);
        if (cell.value != cell.answer)
            showAnswerIn(shell, cell);
    }
}

} // namespace kelvar
