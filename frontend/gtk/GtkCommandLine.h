// kelvar's command line: its own options and GTK's, read before the display is opened, so that
// --help and --version answer without one.
#pragma once

#include <optional>
#include <string>

namespace kelvar {

struct CommandLine {
    // When the line ends the run: 0 after --version (--help prints and exits in GLib itself), 2
    // after a line it refuses, which one line on standard error names.
    std::optional<int> exitCode;
    std::optional<std::string> file; // the game or template to open at start, as an absolute path
};

// Takes the options out of argc and argv.
CommandLine readCommandLine(int& argc, char**& argv);

} // namespace kelvar
