// Template files on disk: binary bytes, and a failed save that leaves the old file whole.
#include "TemplateTestBytes.h"
#include "TestFolder.h"

#include "template/TemplateFile.h"
#include "template/TemplateWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#if defined(__linux__)
#include <csignal>
#include <sys/resource.h>
#endif

namespace kelvar {
namespace {

namespace fs = std::filesystem;

const TemplatePattern Example = patternFrom(4, 4, "X00X" "0000" "0000" "X00X");
const std::string OldContent = "the old file\n";

class TemplateFile : public testing::Test {
protected:
    std::string path(const char* name) const { return folder.path(name); }
    static void write(const std::string& file, const std::string& bytes) { TestFolder::write(file, bytes); }
    static std::string contents(const std::string& file) { return TestFolder::contents(file); }

    TestFolder folder;
};

TEST_F(TemplateFile, SavesTheWriterBytesAndReadsThemBack)
{
    const std::string target = path("t.txt");
    write(target, OldContent);
    EXPECT_EQ(saveTemplateFile(target, Example), std::nullopt);
    EXPECT_EQ(contents(target), formatTemplate(Example));
    EXPECT_FALSE(fs::exists(target + ".tmp"));

    const TemplateReading reading = readTemplateFile(target);
    ASSERT_NE(reading.layout, nullptr) << reading.refusal;
    EXPECT_EQ(patternOf(*reading.layout), Example);
}

// In text mode Windows would end the file at byte 1A and fold CR LF.
TEST_F(TemplateFile, ReadsInBinary)
{
    const std::string file = path("control.txt");
    write(file, "3 3 \x1A X\r\n\x1A\x1A\x1A\r\n\x1A\x1A\x1A\r\n\x1A\x1A\x1A");
    const TemplateReading reading = readTemplateFile(file);
    ASSERT_NE(reading.layout, nullptr) << reading.refusal;
    EXPECT_EQ(patternOf(*reading.layout), patternFrom(3, 3, "000000000"));
}

TEST_F(TemplateFile, RefusesAFileThatCannotBeOpened)
{
    EXPECT_EQ(readTemplateFile(path("missing.txt")).refusal, "Failed to open the file!");
}

TEST_F(TemplateFile, KeepsTheOldFileWhenThePartialFileCannotBeCreated)
{
    const std::string target = path("t.txt");
    write(target, OldContent);
    fs::create_directory(target + ".tmp");
    EXPECT_EQ(saveTemplateFile(target, Example), "Failed to open the file!");
    EXPECT_EQ(contents(target), OldContent);
    EXPECT_TRUE(fs::is_directory(target + ".tmp"));
}

TEST_F(TemplateFile, RemovesThePartialFileWhenItCannotReplaceTheTarget)
{
    const std::string target = path("folder");
    fs::create_directory(target);
    EXPECT_EQ(saveTemplateFile(target, Example), "Failed to open the file!");
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_FALSE(fs::exists(target + ".tmp"));
}

#if defined(__linux__)
// A file-size limit makes the disk refuse the third row, as a full disk would.
TEST_F(TemplateFile, KeepsTheOldFileWholeWhenARowCannotBeWritten)
{
    const std::string target = path("t.txt");
    write(target, OldContent);
    const std::size_t limit = templateLines(Example)[0].size() + 2 * templateLines(Example)[1].size() + 1;

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<std::string> failure = saveTemplateFile(target, Example);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_EQ(failure, "Cannot write data for row no. 3");
    EXPECT_EQ(contents(target), OldContent);
    EXPECT_FALSE(fs::exists(target + ".tmp"));
}
#endif

} // namespace
} // namespace kelvar
