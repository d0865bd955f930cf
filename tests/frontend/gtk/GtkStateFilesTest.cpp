/*
 * Checks what GtkStateFiles says about failing writes and where the default state folder lies. A
 * folder standing at the file's own path makes a write fail, and removing it lets the next one
 * succeed. The messages go to a temporary stream that is read back after each phase.
 */
#include "frontend/gtk/GtkStateFiles.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace kelvar {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string contentsOf(std::FILE* file)
{
    std::fflush(file);
    std::rewind(file);
    std::string text;
    // Reading up to the end leaves the position there, so later messages are appended and a second
    // call returns both old and new ones.
    for (int ch; (ch = std::fgetc(file)) != EOF;)
        text += static_cast<char>(ch);
    return text;
}

// A lasting fault is told once, and again only after a write succeeded in between.
TEST(GtkStateFiles, TellsAFailingWriteInOneLineOncePerFault)
{
    TestFolder scratch;
    const std::unique_ptr<std::FILE, FileCloser> told(std::tmpfile());
    const std::string folder = scratch.path("kelvar");
    GtkStateFiles files(folder, told.get());
    std::filesystem::create_directories(folder + "/current.kelvar");
    EXPECT_NE(files.write("current.kelvar", "a"), std::nullopt);
    EXPECT_NE(files.write("current.kelvar", "b"), std::nullopt);
    const std::string line = "kelvar: the game is not kept: " + folder + "/current.kelvar: is a folder\n";
    EXPECT_EQ(contentsOf(told.get()), line);
    std::filesystem::remove(folder + "/current.kelvar");
    EXPECT_EQ(files.write("current.kelvar", "c"), std::nullopt);
    // The successful write left a file under this name, which has to go before a folder can take
    // it.
    std::filesystem::remove(folder + "/current.kelvar");
    std::filesystem::create_directories(folder + "/current.kelvar/x");
    EXPECT_NE(files.write("current.kelvar", "d"), std::nullopt);
    EXPECT_EQ(contentsOf(told.get()), line + line);
}

TEST(GtkStateFiles, LiveInTheStateHomesKelvarFolder)
{
    const std::string folder = defaultStateFolder();
    EXPECT_TRUE(folder.ends_with("/kelvar")) << folder;
    // Unless the variable holds an absolute path, only the folder's ending is checked.
    if (const char* stateHome = std::getenv("XDG_STATE_HOME"); stateHome && *stateHome == '/') {
        EXPECT_EQ(folder, std::string(stateHome) + "/kelvar");
    }
}

} // namespace

} // namespace kelvar
