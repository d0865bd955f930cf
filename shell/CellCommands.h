// The Cell menu's commands: lock, the values, and the answers shown.
#pragma once

#include "platform/Menu.h"

namespace kelvar {

struct ShellState;

// Whether id is one of the Cell menu's commands, each named in the set.
bool isCellCommand(CommandId id);

// A command of the Cell menu; any other id does nothing.
void runCellCommand(ShellState& shell, CommandId id);

} // namespace kelvar
