// The New-puzzle dialog: the generation settings read from and saved to the settings key, and the
// generation runs with their progress, Stop and Regenerate.
#pragma once

#include "platform/Dialogs.h"
#include <functional>

namespace kelvar {

struct ShellState;

// Once the dialog has closed, done(true) when it ended with OK: then currentBoard holds a new
// puzzle with its first digit cell active. With autoStart the dialog starts a run as soon as it
// first paints.
void showNewPuzzleDialog(ShellState& shell, bool autoStart, std::function<void(bool made)> done);

} // namespace kelvar
