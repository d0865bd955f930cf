// The About box and the Mouse and Keyboard help, whose dialog shows the help text.
#pragma once

namespace kelvar {

struct ShellState;

void showAbout(ShellState& shell);
// The help text is the document of its dialog; a front end that cannot show it says why instead.
void showHelp(ShellState& shell);

} // namespace kelvar
