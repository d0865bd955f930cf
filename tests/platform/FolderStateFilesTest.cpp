/*
 * Runs a store of small named files against a real folder on disk. A write answers with an empty
 * optional when it worked and with a text when it failed; a read answers with the bytes, or with
 * an empty optional when there are none. The first two tests cover a folder not made before the
 * first write, and a store given no folder. The last one puts an obstacle in the way, takes a
 * snapshot of the folder, tries a write and a remove, and expects the snapshot unchanged.
 */
#include "platform/FolderStateFiles.h"
#include "tests/support/FileWriteCases.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace kelvar {

namespace {

namespace fs = std::filesystem;

TEST(FolderStateFiles, WritesReadsAndRemovesInAFolderMadeAtTheFirstWrite)
{
    TestFolder scratch;
    FolderStateFiles files(scratch.path("state") + "/kelvar");
    EXPECT_EQ(files.read("current.kelvar"), std::nullopt);
    EXPECT_EQ(files.write("current.kelvar", "Kelvar game 1\n"), std::nullopt);
    EXPECT_EQ(files.read("current.kelvar"), "Kelvar game 1\n");
    EXPECT_EQ(TestFolder::contents(scratch.path("state") + "/kelvar/current.kelvar"), "Kelvar game 1\n");
    EXPECT_EQ(files.write("current.kelvar", "second"), std::nullopt);
    EXPECT_EQ(files.read("current.kelvar"), "second");
    files.remove("current.kelvar");
    // The second remove finds no file and must pass quietly.
    files.remove("current.kelvar");
    EXPECT_EQ(files.read("current.kelvar"), std::nullopt);
}

TEST(FolderStateFiles, WithoutAFolderReadsNothingAndWritesNothing)
{
    FolderStateFiles files("");
    EXPECT_EQ(files.read("current.kelvar"), std::nullopt);
    EXPECT_NE(files.write("current.kelvar", "bytes"), std::nullopt);
    // An empty folder name must not turn into a path relative to the working directory, where the
    // file would land here.
    EXPECT_FALSE(fs::exists("current.kelvar"));
}

// What stands in the way of a write: the write fails, tells why, and the folder stays as it was.
TEST(FolderStateFiles, AFailedWriteLeavesTheOldCopyWhole)
{
    struct Case {
        const char* name;
        void (*arrange)(const fs::path& folder);
    };
    const Case cases[] = {
        {"a folder at the name",
         [](const fs::path& folder) { fs::create_directories(folder / "current.kelvar" / "x"); }},
#if !defined(_WIN32)
        {"a FIFO at the name",
         [](const fs::path& folder) { ASSERT_EQ(mkfifo((folder / "current.kelvar").c_str(), 0644), 0); }},
        {"a read-only folder",
         [](const fs::path& folder) {
             // An old copy is planted first, so a write that truncated or replaced it would show
             // in the comparison.
             plant(folder / "current.kelvar", "the last good copy");
             fs::permissions(folder, fs::perms(0555));
         }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder scratch;
        const fs::path folder = scratch.path("kelvar");
        fs::create_directories(folder);
        c.arrange(folder);
        // A process that permissions do not hold back would write here with success, so the case
        // would prove nothing.
        if (writesReadOnlyFiles() && std::string(c.name) == "a read-only folder")
            continue;
        const FolderContents before = folderContents(folder);
        FolderStateFiles files(folder.string());
        const std::optional<std::string> failure = files.write("current.kelvar", "new bytes");
        ASSERT_NE(failure, std::nullopt);
        EXPECT_NE(failure->find("current.kelvar: "), std::string::npos) << *failure;
        // The remove must leave the obstacle alone too; the one comparison below covers both
        // calls.
        files.remove("current.kelvar");
        EXPECT_EQ(folderContents(folder), before);
        // Neither a folder nor a FIFO is read, and the read does not wait.
        if (std::string(c.name) != "a read-only folder") {
            EXPECT_EQ(files.read("current.kelvar"), std::nullopt);
        }
        // Entries of a folder can be deleted only while it is writable, so the permission comes
        // back before the cleanup.
        fs::permissions(folder, fs::perms(0755));
    }
}

} // namespace

} // namespace kelvar
