// The shell's watch over the board: each changed cell repainted in the main window, and the Cell
// menu showing the active cell's lock and value.
#pragma once

#include "board/BoardChanges.h"
#include "platform/Menu.h"
#include "platform/Window.h"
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

class BoardView final : public BoardChanges {
public:
    BoardView(Window& window, Menu& cellMenu) : window_(window), cellMenu_(cellMenu) {}

    void cellChanged(const Rect& rect) override;
    // The lock checked and greyed for an empty cell, the value checked and greyed for a locked one,
    // the marks checked and greyed for a cell with a value.
    void activeCellChanged(const BoardCell& active) override;
    void cellDeactivated(const BoardCell& cell) override;

private:
    Window& window_;
    Menu& cellMenu_;
};

} // namespace kelvar
