// The one active cell, the locks of digit cells, and the Cell menu kept in step with them.
#pragma once

#include "board/AppState.h"
#include "board/BoardCell.h"
#include "platform/Menu.h"
#include "resources/ResourceIds.h"

#include <cstdint>

namespace kelvar {

constexpr CommandId LockCommand = IDM_LOCK;
// The Cell menu item of a value: IDM_VALUE_1..IDM_VALUE_9 for the digits, IDM_CLEAR for an empty cell.
constexpr CommandId valueCommand(std::uint8_t value)
{
    return static_cast<CommandId>(LockCommand + value);
}

// The Marks item of a digit: IDM_MARK_1..IDM_MARK_9.
constexpr CommandId markCommand(unsigned digit)
{
    return static_cast<CommandId>(IDM_MARK_1 + digit - 1);
}

// Each takes a copy of a cell just taken from the board and changes the board only through its
// position. With repaint the cells concerned are refreshed and the Cell menu brought up to date.
void activateCell(AppState& state, const BoardCell& cell, bool repaint);
void deactivateCell(AppState& state, bool repaint);
void selectCell(AppState& state, const BoardCell& cell, bool repaint);
void lockCell(AppState& state, const BoardCell& cell, bool repaint);
void unlockCell(AppState& state, const BoardCell& cell, bool repaint);
void toggleCellLock(AppState& state, const BoardCell& cell, bool repaint);
void updateCellMenu(AppState& state);

} // namespace kelvar
