// Template files on disk: binary bytes, paths that are no regular file refused at once, and a
// save that changes nothing but its target, with the messages of its failures.
#include "FileWriteCases.h"
#include "TemplateTestBytes.h"
#include "TestFolder.h"
#if !defined(_WIN32)
#include "Unprivileged.h"
#endif

#include "template/TemplateFile.h"
#include "template/TemplateWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kelvar {
namespace {

// Drives readTemplateFile and saveTemplateFile against real files in a folder made for each test.
// Successful saves are checked against formatTemplate's bytes and by reading the pattern back;
// failures are compared by summary, path and reason. Several tests also look at what the folder
// holds afterwards, so a stray temporary file or a changed target fails them. The special files
// and the ways of provoking a failure differ between Windows and POSIX, hence the conditional
// blocks.
const TemplatePattern Example = patternFrom(4, 4,
                                            "X00X"
                                            "0000"
                                            "0000"
                                            "X00X");
const std::string OpenFailure = "Failed to open the file!";

class TemplateFile : public testing::Test {
protected:
    std::string path(const char* name) const { return folder.path(name); }

    // GoogleTest builds a new fixture for each test, so the folder exists before the body runs and
    // is removed after it, even when an ASSERT returns early.
    TestFolder folder;
};

TEST_F(TemplateFile, SavesTheWriterBytesAndReadsThemBack)
{
    const std::string target = path("t.txt");
    // The target exists beforehand, so the save has to replace content and not merely create a
    // file.
    TestFolder::write(target, "the old file\n");
    EXPECT_EQ(saveTemplateFile(target, Example), std::nullopt);
    EXPECT_EQ(TestFolder::contents(target), formatTemplate(Example));
    EXPECT_EQ(folderContents(path("")).size(), 1u) << "the folder holds the template alone";

    const TemplateFileReading reading = readTemplateFile(target);
    // An ASSERT, because the next line dereferences layout; on failure the reader's detail is
    // printed.
    ASSERT_NE(reading.layout, nullptr) << reading.failure.detail();
    EXPECT_EQ(patternOf(*reading.layout), Example);
}

// In text mode Windows would end the file at byte 1A and fold CR LF.
TEST_F(TemplateFile, ReadsInBinary)
{
    const std::string file = path("control.txt");
    // Byte 1A is a header field and also fills all nine cells, which must come back as 0. A read
    // that stopped at the first 1A would lose every row, and the CR LF line ends have to be
    // accepted too.
    TestFolder::write(file, "3 3 \x1A X\r\n\x1A\x1A\x1A\r\n\x1A\x1A\x1A\r\n\x1A\x1A\x1A");
    const TemplateFileReading reading = readTemplateFile(file);
    ASSERT_NE(reading.layout, nullptr) << reading.failure.detail();
    EXPECT_EQ(patternOf(*reading.layout), patternFrom(3, 3, "000000000"));
}

// A FIFO with no writer would block an ordinary open for ever, and a device would be read.
TEST_F(TemplateFile, RefusesAtOnceAPathThatIsNoRegularFileAndSaysWhy)
{
    std::filesystem::create_directory(path("folder"));
    // A missing file in an existing folder and a file in a missing folder must give different
    // reasons.
    std::vector<std::pair<std::string, std::string>> refused = {{path("missing.txt"), NoSuchFile},
                                                                {path("folder"), "is a folder"},
                                                                {path("gone/t.txt"), NoSuchFolder}};
#if defined(_WIN32)
    // Windows takes NUL for the device even behind a folder's path, so both spellings must be
    // refused.
    refused.push_back({"NUL", "not a regular file"});
    refused.push_back({path("NUL"), "not a regular file"});
#else
    // Creation is asserted because without the FIFO the path would be refused merely as missing,
    // and the expected reason would not match.
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
    makeSocket(path("socket"));
    refused.push_back({path("fifo"), "not a regular file"});
    refused.push_back({path("socket"), "not a regular file"});
#endif
    for (const auto& [file, reason] : refused)
        EXPECT_EQ(readTemplateFile(file).failure, (FileFailure{OpenFailure, file, reason}));
}

TEST_F(TemplateFile, ARefusedContentIsTheReadersMessageForTheFile)
{
    const std::string file = path("t.txt");
    TestFolder::write(file, "");
    const FileFailure failure = readTemplateFile(file).failure;
    EXPECT_EQ(failure, (FileFailure{"Failed to read file header!", file, ""}));
    // detail leads with the path, while boxText leaves it out here. The read-only test below shows
    // boxText with a path and a reason on a second line.
    EXPECT_EQ(failure.detail(), file + ": Failed to read file header!");
    EXPECT_EQ(failure.boxText(), "Failed to read file header!");
}

TEST_F(TemplateFile, SavePassesTheFileCases)
{
    // The shared cases take a callable that answers true for success, whereas saveTemplateFile
    // returns a failure or nothing, hence the negation.
    expectFileWriteCases([](const std::string& file) { return !saveTemplateFile(file, Example); });
}

TEST_F(TemplateFile, SaveTellsARefusedOrUncreatableTargetAsAnOpenFailureWithItsReason)
{
    std::filesystem::create_directory(path("folder"));
    // The second target also shows that a save does not create missing folders.
    std::vector<std::pair<std::string, std::string>> targets = {{path("folder"), "is a folder"},
                                                                {path("missing/t.txt"), NoSuchFolder}};
#if defined(_WIN32)
    targets.push_back({path("NUL"), "not a regular file"});
#else
    targets.push_back({"", NoSuchFile});
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
    targets.push_back({path("fifo"), "not a regular file"});
#endif
    for (const auto& [target, reason] : targets)
        EXPECT_EQ(saveTemplateFile(target, Example), (FileFailure{OpenFailure, target, reason}));
}

#if defined(_WIN32)
// Windows refuses to replace a file that is open without shared deletion.
TEST_F(TemplateFile, SaveTellsAFailedReplaceAsAnOpenFailure)
{
    const std::string target = path("t.txt");
    TestFolder::write(target, "the old file\n");
    // Opened only for reading, yet that is enough to block the replace. The stream has to outlive
    // the save, so it is a named variable and not a temporary.
    const std::ifstream held(target);
    const std::optional<FileFailure> failure = saveTemplateFile(target, Example);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->summary, OpenFailure);
    EXPECT_FALSE(failure->reason.empty()) << "the system's words";
}
#else
// A file-size limit makes the disk refuse the bytes past it, as a full disk would.
TEST_F(TemplateFile, SaveTellsTheLineThatCouldNotBeWritten)
{
    // The limits are derived from the formatted lines. With a header of H bytes and rows of R
    // bytes, H - 1 cuts the header short, H lets it through and stops row 1 at its first byte, and
    // H + 2R + 1 admits two rows and one byte of the third. The total less one loses only the last
    // byte of row 4.
    const std::vector<std::string> lines = templateLines(Example);
    const struct {
        std::size_t limit;
        std::string message;
    } cases[] = {
        {0, "Failed to write file header!"},
        {lines[0].size() - 1, "Failed to write file header!"},
        {lines[0].size(), "Cannot write data for row no. 1"},
        {lines[0].size() + 2 * lines[1].size() + 1, "Cannot write data for row no. 3"},
        {formatTemplate(Example).size() - 1, "Cannot write data for row no. 4"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that each case has its own limit, in force during the save.
        const FileSizeLimit limit(c.limit);
        EXPECT_EQ(saveTemplateFile(path("t.txt"), Example),
                  (FileFailure{c.message, path("t.txt"), "File too large"}))
            << "limit " << c.limit;
    }
    // The target did not exist before, so after five failed saves neither a partial template nor a
    // temporary file may remain.
    EXPECT_TRUE(folderContents(path("")).empty());
}

// Root may write a read-only file, so the refusal shows only for another user.
TEST_F(TemplateFile, SaveRefusesAReadOnlyFileOfAnUnprivilegedUser)
{
    const std::string target = path("t.txt");
    TestFolder::write(target, "the old file\n");
    // Only the file is made read-only. Its owner can still write to the folder and could replace
    // the file by renaming over it, so the refusal has to come from the file's own permissions.
    std::filesystem::permissions(target, std::filesystem::perms(0444));
    const FolderContents before = folderContents(path(""));
    // This may run in a child process whose variables the test cannot see, so the outcome travels
    // back as text, with "saved" marking a save that wrongly succeeded.
    const UnprivilegedRun run = runUnprivileged(path(""), [&] {
        const std::optional<FileFailure> failure = saveTemplateFile(target, Example);
        return failure ? failure->boxText() : "saved";
    });
    // When privileges could not be dropped there is no answer to compare, so the test is skipped
    // instead of failing.
    if (!run.skipped.empty())
        GTEST_SKIP() << run.skipped;
    EXPECT_EQ(run.answer, OpenFailure + "\n" + target + ": Permission denied");
    EXPECT_EQ(folderContents(path("")), before);
}

TEST_F(TemplateFile, AFailedRewriteOfAHardLinkedFileNamesTheFileThatHoldsTheTemplate)
{
    const std::string target = path("t.txt");
    // The target must be a real executable so that it can be running during the save: Linux
    // refuses to open such a file for writing, with "Text file busy". The second name matters as
    // well, since a rename over the target would leave that name on the old content; the file has
    // to be rewritten in place.
    std::filesystem::copy_file("/bin/sleep", target);
    std::filesystem::create_hard_link(target, path("other name.txt"));
    const RunningProgram running(target);
    // Worked out before the save, this must be the very path the save uses, as both messages and
    // the last check depend on it.
    const std::string kept = temporaryPathFor(target, 1);
    const std::optional<FileFailure> failure = saveTemplateFile(target, Example);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->summary, "Failed to rewrite the file! The template is kept in " + kept);
    EXPECT_EQ(failure->reason, "Text file busy; the new content is kept in " + kept);
    // Although the save failed, the complete new template must survive under the temporary name.
    EXPECT_EQ(TestFolder::contents(kept), formatTemplate(Example));
}
#endif

} // namespace
} // namespace kelvar
