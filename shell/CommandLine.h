// The command line of a front end without a parser of its own (Kelvar.exe): --version and --help
// answered before the program starts, and at most one file, a game or a template to open.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvar {

struct CommandLineAnswer {
    int exitCode = 0;
    std::string text; // to show the player
};

// The answer that ends the run, or none when the program goes on: "NAME VERSION" for --version,
// the options for --help, exit code 2 naming the first unknown option or a second file.
std::optional<CommandLineAnswer> answerCommandLine(std::span<const std::string> arguments,
                                                   std::string_view programName);

// Where the file stands among the arguments that answerCommandLine let through, if one does.
std::optional<std::size_t> fileArgumentAt(std::span<const std::string> arguments);

} // namespace kelvar
