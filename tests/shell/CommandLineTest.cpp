// The options answered before the program starts, and the arguments left to it.
#include "shell/CommandLine.h"

#include "resources/KelvarVersion.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvar {
namespace {

std::optional<CommandLineAnswer> answer(std::vector<std::string> arguments)
{
    return answerCommandLine(arguments, "Kelvar");
}

TEST(CommandLine, VersionAndHelpEndTheRunWithZero)
{
    const auto version = answer({"--version"});
    ASSERT_TRUE(version);
    EXPECT_EQ(version->exitCode, 0);
    EXPECT_EQ(version->text, "Kelvar " KELVAR_VERSION);
    const auto help = answer({"--help"});
    ASSERT_TRUE(help);
    EXPECT_EQ(help->exitCode, 0);
    EXPECT_NE(help->text.find("--version"), std::string::npos);
}

TEST(CommandLine, AnUnknownOptionEndsTheRunWithTwoNamingIt)
{
    const auto unknown = answer({"game.kelvar", "--bogus", "--version"});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->exitCode, 2);
    EXPECT_EQ(unknown->text, "Unknown option --bogus");
}

TEST(CommandLine, FilesAndNoArgumentsLetTheProgramGoOn)
{
    EXPECT_FALSE(answer({}));
    EXPECT_FALSE(answer({"game.kelvar"}));
    EXPECT_FALSE(answer({"-"}));
}

} // namespace
} // namespace kelvar
