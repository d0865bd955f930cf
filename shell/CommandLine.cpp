#include "shell/CommandLine.h"

#include "resources/KelvarVersion.h"

namespace kelvar {

std::optional<CommandLineAnswer> answerCommandLine(std::span<const std::string> arguments,
                                                   std::string_view programName)
{
    for (const std::string& argument : arguments) {
        if (argument == "--version")
            return CommandLineAnswer{0, std::string(programName) + " " + KELVAR_VERSION};
        if (argument == "--help")
            return CommandLineAnswer{0, "Options:\n  --help\tList the options\n"
                                        "  --version\tShow the program's name and version"};
        // A lone "-" and names without a dash are files, for the program to take.
        if (argument.size() > 1 && argument.front() == '-')
            return CommandLineAnswer{2, "Unknown option " + argument};
    }
    return std::nullopt;
}

} // namespace kelvar
