// The options answered before the program starts, and the arguments left to it.
#include "shell/CommandLine.h"

#include "resources/KelvarVersion.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvar {
namespace {

// No value means that the command line is no reason to stop and the program goes on. Otherwise the
// answer holds the text to show and the exit code.
std::optional<CommandLineAnswer> answer(std::vector<std::string> arguments)
{
    return answerCommandLine(arguments, "Kelvar");
}

TEST(CommandLine, VersionAndHelpEndTheRunWithZero)
{
    const auto version = answer({"--version"});
    ASSERT_TRUE(version);
    EXPECT_EQ(version->exitCode, 0);
    // The two literals are joined by the compiler, so KELVAR_VERSION has to be a string literal.
    EXPECT_EQ(version->text, "Kelvar " KELVAR_VERSION);
    const auto help = answer({"--help"});
    ASSERT_TRUE(help);
    EXPECT_EQ(help->exitCode, 0);
    EXPECT_NE(help->text.find("--version"), std::string::npos);
}

// The options are taken in order: the unknown one is reported although a valid --version follows
// it, and the file before it changes nothing.
TEST(CommandLine, AnUnknownOptionEndsTheRunWithTwoNamingIt)
{
    const auto unknown = answer({"game.kelvar", "--bogus", "--version"});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->exitCode, 2);
    EXPECT_EQ(unknown->text, "Unknown option --bogus");
}

TEST(CommandLine, OneFileOrNoArgumentLetsTheProgramGoOnWithIt)
{
    EXPECT_FALSE(answer({}));
    EXPECT_EQ(fileArgumentAt(std::vector<std::string>{}), std::nullopt);
    // A lone dash counts as a file name and not as an option. The last path holds UTF-8 bytes
    // above 127, which must pass through as they are.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"game.kelvar"},
                                                      {"-"},
                                                      {"C:\\Spiele \xC3\x84\xC3\xB6\xC3\xBC\\x.kelvar"}}) {
        EXPECT_FALSE(answer(arguments)) << arguments[0];
        EXPECT_EQ(fileArgumentAt(arguments), 0u) << arguments[0];
    }
}

// The first file is accepted, so the message names the one that is too many.
TEST(CommandLine, ASecondFileEndsTheRunWithTwoNamingIt)
{
    const auto second = answer({"one.kelvar", "two.kelvar"});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->exitCode, 2);
    EXPECT_EQ(second->text, "One file at most, not also two.kelvar");
}

} // namespace
} // namespace kelvar
