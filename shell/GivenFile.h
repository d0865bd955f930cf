// A file given to the program from outside, on its command line or dropped on its window: a saved
// game or a template, told apart by its first line, not its name.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kelvar {

struct ShellState;

// opened(true) when the file is on the board: a game as Open puts it there, a template filled at
// the level set now as a new puzzle that belongs to no file. opened(false) when the file was
// refused (shown in a box, closed by then); then nothing changed.
void openGivenFile(ShellState& shell, const std::string& path, std::function<void(bool opened)> opened);

// The start's first step: the given file opened, else orElse() at once, or once a refused file's
// box has closed. The level a template is filled at is the stored one, as the first New-puzzle
// dialog's would be.
void openFileAtStart(ShellState& shell, const std::optional<std::string>& path, std::function<void()> opened,
                     std::function<void()> orElse);

} // namespace kelvar
