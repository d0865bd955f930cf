// The Cell menu's commands.
#include "CellCommands.h"

#include "board/ActiveCell.h"
#include "board/BoardSetup.h"
#include "board/CellMarks.h"
#include "resources/ResourceIds.h"
#include "shell/CellOperations.h"
#include "shell/PlayHelp.h"
#include "shell/ShellState.h"

namespace kelvar {

void runCellCommand(ShellState& shell, CommandId id)
{
    switch (id) {
    case IDM_SHOW_CELL:
        showCellAnswer(shell);
        return;
    case IDM_SHOW_HORIZONTAL:
        showFieldAnswer(shell, FieldAxis::Horizontal);
        return;
    case IDM_SHOW_VERTICAL:
        showFieldAnswer(shell, FieldAxis::Vertical);
        return;
    case IDM_FILL_IN_ALL_MARKS:
        if (shell.app.currentBoard)
            fillInAllMarks(shell.app);
        return;
    case IDM_CLEAR_ALL_MARKS:
        if (shell.app.currentBoard)
            clearAllMarks(shell.app);
        return;
    case IDM_HINT:
        hint(shell);
        return;
    case IDM_CHECK_ENTRIES:
        checkEntries(shell);
        return;
    default:
        break;
    }
    const std::optional<BoardCell> cell = activeDigitCell(shell.app);
    if (!cell)
        return;
    // The values are not refused on a locked cell here: the menu greys them, and no key sends them.
    if (id == IDM_LOCK)
        toggleCellLock(shell.app, *cell, true);
    else if (id >= IDM_VALUE_1 && id <= IDM_CLEAR)
        setCellValue(shell.app, *cell, static_cast<std::uint8_t>(id - IDM_LOCK), true);
    else if (id == IDM_CLEAR_MARKS)
        clearCellMarks(shell.app, *cell);
    else if (id >= IDM_MARK_1 && id <= IDM_MARK_9)
        toggleCellMark(shell.app, *cell, static_cast<unsigned>(id - IDM_MARK_1 + 1));
}

} // namespace kelvar
