/*
 * Sorts the arguments into options and at most one file before the program starts.
 * answerCommandLine reads them from left to right and returns at the first one that ends the run;
 * none means that the program goes on. Only after that is fileArgumentAt to be asked, as it takes
 * the first argument that is no option and checks nothing else.
 */
#include "shell/CommandLine.h"

#include "resources/KelvarVersion.h"

#include <utility>

namespace kelvar {

namespace {

// A lone "-" and names without a dash are files.
bool isOption(const std::string& argument)
{
    return argument.size() > 1 && argument.front() == '-';
}

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(std::span<const std::string> arguments,
                                                   std::string_view programName)
{
    bool file = false;
    for (const std::string& argument : arguments) {
        if (argument == "--version")
            return CommandLineAnswer{0, std::string(programName) + " " + KELVAR_VERSION};
        if (argument == "--help")
            return CommandLineAnswer{0, std::string(programName) +
                                            " [FILE]: FILE, a saved game or a template, opens at start.\n"
                                            "Options:\n  --help\tList the options\n"
                                            "  --version\tShow the program's name and version"};
        if (isOption(argument))
            return CommandLineAnswer{2, "Unknown option " + argument};
        // exchange sets the flag and returns its old value, so the first file passes and the
        // second is refused.
        if (std::exchange(file, true))
            return CommandLineAnswer{2, "One file at most, not also " + argument};
    }
    return std::nullopt;
}

std::optional<std::size_t> fileArgumentAt(std::span<const std::string> arguments)
{
    for (std::size_t at = 0; at < arguments.size(); ++at)
        if (!isOption(arguments[at]))
            return at;
    return std::nullopt;
}

} // namespace kelvar
