// Game files on disk: what the writer wrote is read back, paths that are no regular file and
// files past the size limit are refused, and a save changes nothing but its target.
#include "FileWriteCases.h"
#include "GameTestFiles.h"
#include "TestFolder.h"

#include "game/GameFile.h"
#include "game/GameWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kelvar {
namespace {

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
    TestFolder::write(locked, "Kelvar game 2\n");
    EXPECT_EQ(readGameFile(locked).failure.detail(), locked + ": Line 1: a game file of another version");
}

TEST_F(GameFile, SavePassesTheFileCases)
{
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

} // namespace
} // namespace kelvar
