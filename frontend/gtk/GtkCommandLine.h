// kelvar's command line: its own options and GTK's, read before the display is opened, so that
// --help and --version answer without one.
#pragma once

#include <optional>

namespace kelvar {

// Takes the options out of argc and argv. The exit code when the line ends the run: 0 after
// --version (--help prints and exits in GLib itself), 2 after a line it refuses, which one line on
// standard error names; none when the program goes on.
std::optional<int> readCommandLine(int& argc, char**& argv);

} // namespace kelvar
