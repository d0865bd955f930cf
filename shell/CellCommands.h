// The Cell menu's commands: lock, the values, and the answers shown.
#pragma once

#include "platform/Menu.h"

namespace kelvar {

struct ShellState;

// Commands 2001 to 2028; any other id does nothing.
void runCellCommand(ShellState& shell, CommandId id);

} // namespace kelvar
