// The program from start to end: the main window made, the first puzzle generated before the
// window shows, the message loop, and the switches saved at the end.
#pragma once

namespace kelvar {

struct ShellState;

// The exit code: 0 after a normal end (or when the window cannot be made), -1 when the first
// New-puzzle dialog is cancelled.
int runProgram(ShellState& shell);

} // namespace kelvar
