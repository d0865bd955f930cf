// The Cell menu's commands.
#include "CellCommands.h"

#include "shell/ShellState.h"

namespace kelvar {

void runCellCommand(ShellState&, CommandId) {}

} // namespace kelvar
