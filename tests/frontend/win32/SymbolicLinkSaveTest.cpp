// Kelvar.exe's save over a symbolic link, which only Windows' own calls can make (the C++ library
// of this build cannot).
#include "TestFolder.h"

#include "game/GameFile.h"
#include "game/GameWriter.h"
#include "tests/game/GameTestFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kelvar {
namespace {

// The finished file takes the link's place, as a rename does: the link goes, the file it named is
// not made, and the link's name holds the whole game.
TEST(SymbolicLinkSave, ADanglingLinkIsReplacedByTheWholeGame)
{
    const TestFolder folder;
    const std::string link = folder.path("link.kelvar");
    ASSERT_TRUE(CreateSymbolicLinkA(link.c_str(), "made.kelvar", 0));
    ASSERT_TRUE(GetFileAttributesA(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_EQ(saveGameFile(link, playedGame()), std::nullopt);
    EXPECT_FALSE(GetFileAttributesA(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_FALSE(std::filesystem::exists(folder.path("made.kelvar")));
    EXPECT_EQ(TestFolder::contents(link), formatGame(playedGame()));
}

} // namespace
} // namespace kelvar
