// The options that a front end without a command-line parser of its own (Kelvar.exe) answers
// before the program starts: --version and --help. Other arguments are left to the program.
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
// the options for --help, exit code 2 naming the first unknown option.
std::optional<CommandLineAnswer> answerCommandLine(std::span<const std::string> arguments,
                                                   std::string_view programName);

} // namespace kelvar
