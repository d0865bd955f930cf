// The player's keys, mouse and wheel.
#include "CellInput.h"

#include "shell/ShellState.h"

namespace kelvar {

void onKeyDown(ShellState&, VirtualKey) {}
void onMouseMove(ShellState&, int, int, std::uint32_t) {}
void onLeftButtonDown(ShellState&, int, int) {}
void onRightButtonDown(ShellState&, int, int) {}
int onMouseWheel(ShellState&, int) { return 0; }

} // namespace kelvar
