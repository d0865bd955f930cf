// Kelvar.exe's file routes in-process on real windows: a file given at start and a real HDROP
// posted to the main window as WM_DROPFILES, each putting its game on the board; the files named
// in letters that no ANSI code page holds all of.
#include "ProgramTestSupport.h"
#include "TestFolder.h"

#include "frontend/win32/MainWindowProc.h"
#include "game/GameBoard.h"
#include "game/GameFile.h"
#include "platform/win32/WideText.h"
#include "tests/game/GameTestFiles.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kelvar {
namespace {

// A drop as the system makes it: DROPFILES, then the names, each ended, and one more end.
HGLOBAL dropOf(const std::wstring& path)
{
    const std::size_t size = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GHND, size);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(drop + 1, path.c_str(), path.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}

class GivenFileTest : public ProgramTest {
protected:
    // The played game, on the board as the file holds it.
    bool playedGameOnBoard() const
    {
        if (!shell.app.currentBoard)
            return false;
        SavedGame onBoard = gameOf(shell.app);
        onBoard.timePlayed = playedGame().timePlayed;
        onBoard.seed = shell.game.seed;
        onBoard.difficulty = shell.game.difficulty;
        return onBoard == playedGame();
    }

    // The folder's path from the C library, which names it in the ANSI code page, ASCII here.
    std::string path(const char* name) const { return folder.path("") + name; }

    TestFolder folder;
};

// "Spiele Äöü 漢字" in UTF-8.
#define SPIELE "Spiele \xC3\x84\xC3\xB6\xC3\xBC \xE6\xBC\xA2\xE5\xAD\x97"

TEST_F(GivenFileTest, AGameGivenAtStartShowsWithoutTheNewPuzzleDialog)
{
    const std::string given = path(SPIELE ".kelvar");
    ASSERT_EQ(saveGameFile(given, playedGame()), std::nullopt);
    bool dialogSeen = false;
    std::string title;
    bool played = false;
    const WhileModal look([&] {
        dialogSeen = dialogSeen || threadDialog() != nullptr;
        if (!IsWindowVisible(mainWindow()))
            return false;
        title = windowText(mainWindow());
        played = playedGameOnBoard();
        PostMessageA(mainWindow(), WM_CLOSE, 0, 0);
        return true;
    });
    EXPECT_EQ(runWin32Program(platform.program, shell, given), 0);
    EXPECT_FALSE(dialogSeen);
    EXPECT_EQ(title, "Kelvar - " SPIELE ".kelvar");
    EXPECT_TRUE(played);
}

TEST_F(GivenFileTest, APostedDropOpensItsGameInPlay)
{
    const std::string dropped = path(SPIELE " dropped.kelvar");
    ASSERT_EQ(saveGameFile(dropped, playedGame()), std::nullopt);
    int turn = 0;
    std::string title;
    bool played = false;
    const WhileModal drive([&] {
        if (threadDialog() || !IsWindowVisible(mainWindow()))
            return false;
        if (turn++ == 0) {
            EXPECT_TRUE(GetWindowLongA(mainWindow(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
            SendMessageA(mainWindow(), WM_KEYDOWN, '5', 1); // an entry, which the drop replaces
            PostMessageW(mainWindow(), WM_DROPFILES, reinterpret_cast<WPARAM>(dropOf(wideOf(dropped))), 0);
            return false;
        }
        title = windowText(mainWindow());
        played = playedGameOnBoard();
        PostMessageA(mainWindow(), WM_CLOSE, 0, 0);
        return true;
    });
    storeSettings({{"Row Count", 4}, {"Column Count", 4}});
    EXPECT_EQ(runWin32Program(platform.program, shell), 0);
    EXPECT_EQ(title, "Kelvar - " SPIELE " dropped.kelvar");
    EXPECT_TRUE(played);
}

} // namespace
} // namespace kelvar
