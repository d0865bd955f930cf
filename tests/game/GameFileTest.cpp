// Game files on disk: what the writer wrote is read back, paths that are no regular file and
// files past the size limit are refused, and a save changes nothing but its target.
#include "FileWriteCases.h"
#include "GameTestFiles.h"
#include "TestFolder.h"

#include "game/GameFile.h"
#include "game/GameWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kelvar {
namespace {

// Runs saveGameFile and readGameFile against real files, folders and missing paths made under the
// fixture's folder. A save answers with nothing on success and with a message on failure, while a
// reading holds either the game or a refusal. The cases that depend on a file size limit or on a
// running program are compiled only outside Windows.
class GameFile : public testing::Test {
protected:
    std::string path(const char* name) const { return folder.path(name); }

    TestFolder folder;
};

TEST_F(GameFile, SavesTheWriterBytesAndReadsThemBack)
{
    const std::string target = path("g.kelvar");
    TestFolder::write(target, "the old file\n");
    EXPECT_EQ(saveGameFile(target, playedGame()), std::nullopt);
    EXPECT_EQ(TestFolder::contents(target), formatGame(playedGame()));
    const GameFileReading reading = readGameFile(target);
    ASSERT_TRUE(reading.game.has_value()) << reading.failure.detail();
    EXPECT_EQ(*reading.game, playedGame());
}

// Paths are UTF-8 on every system: on Windows a folder outside the ANSI code page holds the game
// under its real name, and a second save replaces it there without leaving anything beside it.
TEST_F(GameFile, SavesAndReadsInAFolderOfAnyName)
{
    const std::u8string name = u8"Kelvar Spiele \u00C4\u00F6\u00FC \u6F22\u5B57";
    const std::string utf8Folder = path("") + std::string(name.begin(), name.end());
    const std::filesystem::path folderPath(std::u8string(utf8Folder.begin(), utf8Folder.end()));
    ASSERT_TRUE(std::filesystem::create_directory(folderPath));
    const std::string target = utf8Folder + "/seven.kelvar";
    for (int save = 0; save < 2; ++save)
        EXPECT_EQ(saveGameFile(target, playedGame()), std::nullopt);
    const GameFileReading reading = readGameFile(target);
    ASSERT_TRUE(reading.game.has_value()) << reading.failure.detail();
    EXPECT_EQ(*reading.game, playedGame());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folderPath)) {
        const std::u8string entryName = entry.path().filename().u8string();
        names.emplace_back(entryName.begin(), entryName.end());
    }
    EXPECT_EQ(names, std::vector<std::string>{"seven.kelvar"});
}

TEST_F(GameFile, RefusesWhatIsNoRegularFileAndWhatIsTooLarge)
{
    std::filesystem::create_directory(path("folder"));
    for (const auto& [file, reason] : {std::pair{path("missing.kelvar"), NoSuchFile},
                                       std::pair{path("folder"), std::string("is a folder")}})
        EXPECT_EQ(readGameFile(file).failure, (FileFailure{GameOpenFailure, file, reason}));

    const std::string big = path("big.kelvar");
    TestFolder::write(big, joined(playedGameLines()) + std::string(GameFileLimit, ' '));
    EXPECT_EQ(readGameFile(big).failure, (FileFailure{"The file is larger than 1 MiB", big, ""}));
    const std::string locked = path("locked.kelvar");
    TestFolder::write(locked, "Kelvar game 3\n");
    EXPECT_EQ(readGameFile(locked).failure.detail(), locked + ": Line 1: a game file of another version");
}

TEST_F(GameFile, SavePassesTheFileCases)
{
    // No message means success, so the negation turns the answer into the true that the cases
    // expect.
    expectFileWriteCases([](const std::string& file) { return !saveGameFile(file, playedGame()); });
}

TEST_F(GameFile, SaveTellsAnUnopenableTargetFromAFailedWrite)
{
    std::filesystem::create_directory(path("folder"));
    for (const auto& [target, reason] : {std::pair{path("folder"), std::string("is a folder")},
                                         std::pair{path("missing/g.kelvar"), NoSuchFolder}})
        EXPECT_EQ(saveGameFile(target, playedGame()), (FileFailure{GameOpenFailure, target, reason}));
#if !defined(_WIN32)
    const FileSizeLimit limit(10);
    EXPECT_EQ(saveGameFile(path("g.kelvar"), playedGame()),
              (FileFailure{GameWriteFailure, path("g.kelvar"), "File too large"}));
    EXPECT_TRUE(folderContents(path("")).size() == 1u) << "only the folder made above";
#endif
}

#if !defined(_WIN32)
TEST_F(GameFile, AFailedRewriteOfAHardLinkedFileNamesTheFileThatHoldsTheGame)
{
    const std::string target = path("g.kelvar");
    std::filesystem::copy_file("/bin/sleep", target);
    std::filesystem::create_hard_link(target, path("other name.kelvar"));
    const RunningProgram running(target);
    const std::string kept = temporaryPathFor(target, 1);
    const std::optional<FileFailure> failure = saveGameFile(target, playedGame());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->summary, "Failed to rewrite the file! The game is kept in " + kept);
    EXPECT_EQ(TestFolder::contents(kept), formatGame(playedGame()));
}
#endif

#if !defined(_WIN32)
// The most cells a game has, so that a kill finds the write under way as often as it can.
SavedGame largestGame()
{
    SavedGame game;
    game.rows = game.columns = 26;
    SavedCell block;
    block.vertSum = block.horzSum = NoSum;
    game.cells.assign(27 * 27, block);
    game.timePlayed = 123456;
    return game;
}

std::size_t temporaryCount(const std::filesystem::path& folder, const std::string& target)
{
    const std::string prefix = temporaryNamePrefix(std::filesystem::path(target).filename().string());
    std::size_t count = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        count += isTemporaryName(entry.path().filename().string(), prefix);
    return count;
}

// A process that saves the two games in turn is killed at a random moment, a hundred times: the
// file is always one game or the other, whole, each kill leaves at most one temporary file, and
// the next save removes them once they are older than a minute.
TEST_F(GameFile, ASaveKilledAtAnyMomentLeavesAWholeFileAndAtMostOneLeftover)
{
    const std::string target = path("g.kelvar");
    const std::string small = formatGame(playedGame()), large = formatGame(largestGame());
    TestFolder::write(target, small);
    std::mt19937 random(1);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    std::size_t leftovers = 0;
    for (int kill = 0; kill < 100; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(10); // never outlives a test that stopped waiting for it
            for (unsigned save = 0;; ++save)
                saveGameFile(target, save % 2 ? playedGame() : largestGame());
        }
        usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string now = TestFolder::contents(target);
        ASSERT_TRUE(now == small || now == large) << "after kill " << kill << ", " << now.size() << " bytes";
        const std::size_t count = temporaryCount(path(""), target);
        ASSERT_LE(count, leftovers + 1) << "after kill " << kill;
        leftovers = count;
    }
    ASSERT_EQ(saveGameFile(target, playedGame()), std::nullopt);
    EXPECT_EQ(temporaryCount(path(""), target), leftovers) << "younger than a minute: another write's";
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(path("")))
        std::filesystem::last_write_time(entry.path(), std::filesystem::file_time_type::clock::now() -
                                                           std::chrono::minutes(2));
    ASSERT_EQ(saveGameFile(target, largestGame()), std::nullopt);
    EXPECT_EQ(TestFolder::contents(target), large);
    EXPECT_EQ(temporaryCount(path(""), target), 0u);
}
#endif

} // namespace
} // namespace kelvar
