// The New-puzzle dialog: the generation settings read from and saved to the settings key, and the
// generation runs with their progress, Stop and Regenerate.
#pragma once

#include "platform/Dialogs.h"

namespace kelvar {

struct ShellState;

// True when the dialog ended with OK; then currentBoard holds a new puzzle with its first digit
// cell active. With autoStart the dialog starts a run as soon as it first paints.
bool showNewPuzzleDialog(ShellState& shell, bool autoStart);

} // namespace kelvar
