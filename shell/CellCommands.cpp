// The Cell menu's commands.
#include "CellCommands.h"

#include "board/ActiveCell.h"
#include "board/BoardSetup.h"
#include "board/CellMarks.h"
#include "resources/ResourceIds.h"
#include "shell/CellOperations.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace kelvar {

namespace {

// The value commands and the value each writes (Clear writes none).
constexpr std::array<std::pair<CommandId, std::uint8_t>, 10> ValueCommands{{
    {IDM_VALUE_1, 1},
    {IDM_VALUE_2, 2},
    {IDM_VALUE_3, 3},
    {IDM_VALUE_4, 4},
    {IDM_VALUE_5, 5},
    {IDM_VALUE_6, 6},
    {IDM_VALUE_7, 7},
    {IDM_VALUE_8, 8},
    {IDM_VALUE_9, 9},
    {IDM_CLEAR, EmptyValue},
}};

// The pencil mark commands, digit 1 first.
constexpr std::array<CommandId, 9> MarkCommands{IDM_MARK_1, IDM_MARK_2, IDM_MARK_3, IDM_MARK_4, IDM_MARK_5,
                                                IDM_MARK_6, IDM_MARK_7, IDM_MARK_8, IDM_MARK_9};

// The commands beside those two tables.
constexpr std::array<CommandId, 7> OtherCellCommands{
    IDM_LOCK,        IDM_SHOW_CELL,         IDM_SHOW_HORIZONTAL, IDM_SHOW_VERTICAL,
    IDM_CLEAR_MARKS, IDM_FILL_IN_ALL_MARKS, IDM_CLEAR_ALL_MARKS};

std::optional<std::uint8_t> valueOf(CommandId id)
{
    // Clear yields EmptyValue, a value like the digits; none means only that id is no value
    // command.
    for (const auto& [command, value] : ValueCommands)
        if (command == id)
            return value;
    return std::nullopt;
}

std::optional<unsigned> markOf(CommandId id)
{
    const auto* const found = std::find(MarkCommands.begin(), MarkCommands.end(), id);
    if (found == MarkCommands.end())
        return std::nullopt;
    // The digit comes from the position, so the table's order counts: IDM_MARK_3 stands at offset
    // 2 and gives 3.
    return static_cast<unsigned>(found - MarkCommands.begin() + 1);
}

} // namespace

bool isCellCommand(CommandId id)
{
    // The optionals are tested for holding something, not for what they hold, so Clear counts
    // whatever number EmptyValue is.
    return valueOf(id) || markOf(id) ||
           std::find(OtherCellCommands.begin(), OtherCellCommands.end(), id) != OtherCellCommands.end();
}

void runCellCommand(ShellState& shell, CommandId id)
{
    // These commands are settled before the active cell is looked up: the two kinds of answer look
    // for it themselves, and filling in or clearing all marks needs a board but no active cell.
    switch (id) {
    case IDM_SHOW_CELL:
        showCellAnswer(shell);
        return;
    case IDM_SHOW_HORIZONTAL:
        // The walk starts at the field's clue, not at the active cell, so the whole field is
        // filled. Cells that already hold their answer are passed over and are not marked as
        // shown.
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
    default:
        break;
    }
    // The remaining commands act on the active digit cell, and without one they change nothing. An
    // id that matches no branch below also ends without effect.
    const std::optional<BoardCell> cell = activeDigitCell(shell.app);
    if (!cell)
        return;
    // The values are not refused on a locked cell here: the menu greys them, and no key sends them.
    if (id == IDM_LOCK)
        toggleCellLock(shell.app, *cell, true);
    else if (const std::optional<std::uint8_t> value = valueOf(id))
        setCellValue(shell.app, *cell, *value, true);
    else if (id == IDM_CLEAR_MARKS)
        clearCellMarks(shell.app, *cell);
    else if (const std::optional<unsigned> digit = markOf(id))
        toggleCellMark(shell.app, *cell, *digit);
}

} // namespace kelvar
