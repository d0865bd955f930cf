// The program from start to end: the main window made, the first puzzle generated before the
// window shows, the message loop, and the switches saved at the end.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kelvar {

struct ShellState;

// The exit code when the first New-puzzle dialog is cancelled.
constexpr int StartCancelled = -1;

// Makes the main window and puts the first board on it before the window shows, as FirstBoard
// orders the ways to one (the given file, a game or a template, first). Once the board is there or
// the first dialog has closed, started(none) when the window shows with the board; started(code)
// when the program is to end at once with that exit code: 0 when the window cannot be made (then
// without a dialog), StartCancelled when the dialog was cancelled. A front end with window classes
// has registered them before.
void startProgram(ShellState& shell, std::function<void(std::optional<int> endsWith)> started,
                  const std::optional<std::string>& givenFile = std::nullopt);
// The switches and the settings beside them into the settings key; values the player never
// changed are written only as before (Show Combinations, Continue at Start only once changed).
void writeSwitches(ShellState& shell);

// After the program's last event: the game kept, the switches saved and the board gone.
void endProgram(ShellState& shell);

// startProgram, the front end's message loop and endProgram, for a front end whose first dialog
// runs a modal loop and has closed when it returns. The exit code: the loop's after a normal end,
// 0 when the window cannot be made, StartCancelled.
int runProgram(ShellState& shell, const std::function<int()>& messageLoop,
               const std::optional<std::string>& givenFile = std::nullopt);

} // namespace kelvar
