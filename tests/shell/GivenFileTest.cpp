// Files given from outside: on the command line at start (a game, a template, a refused file
// followed by the first dialog) and dropped on the window in play; a file's first line, not its
// name, decides how it is read.
#include "FileWriteCases.h"
#include "TestFolder.h"

#include "game/GameBoard.h"
#include "game/GameFile.h"
#include "shell/CellInput.h"
#include "shell/GameCommands.h"
#include "shell/PlayerSteps.h"
#include "shell/Startup.h"
#include "tests/game/GameTestFiles.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

using Calls = std::vector<std::string>;

// Each run of 0 is two or four cells long, across and down, which keeps within the field sizes 2
// to 9. The four rows make a board whose rowCount is 5, the number the tests below look for.
const std::string Template = "4 4 0 X\nX00X\n0000\n0000\nX00X\n";

// The default names mislead on purpose: the game ends in .txt and the template in .kelvar, so
// choosing the reader by the name would fail these tests.
class GivenFile : public ShellTest {
protected:
    // The played game under a name that says nothing of what it holds.
    std::string gameFile(const char* name = "played.txt")
    {
        std::string path = folder.path(name);
        EXPECT_EQ(saveGameFile(path, playedGame()), std::nullopt);
        return path;
    }
    std::string templateFile(const char* name = "pattern.kelvar")
    {
        std::string path = folder.path(name);
        TestFolder::write(path, Template);
        return path;
    }
    // The board on screen as a game, with the time and help the file would hold.
    SavedGame onBoard() const
    {
        SavedGame game = gameOf(shell.app);
        // The time is copied from the expected game, so a comparison with playedGame() says
        // nothing about the time that was restored.
        game.timePlayed = playedGame().timePlayed;
        // gameOf sees only the board's state; seed, level and help are kept elsewhere in the shell
        // and have to be added for a full comparison.
        game.seed = shell.game.seed;
        game.difficulty = shell.game.difficulty;
        game.hints = shell.help.hints;
        game.checks = shell.help.checks;
        return game;
    }

    TestFolder folder;
};

TEST_F(GivenFile, AGameAtStartIsTheFirstBoardWithoutTheDialog)
{
    const std::string path = gameFile();
    bool ran = false;
    // The checks run inside the message loop, while the board is still in play. The flag proves
    // that the loop was reached, as otherwise they would be skipped in silence.
    fakes.program.whileRunning = [&] {
        ran = true;
        EXPECT_TRUE(fakes.window.shown);
        EXPECT_EQ(onBoard(), playedGame());
        EXPECT_EQ(fakes.window.title, "Kelvar - played.txt");
        const Rect& board = shell.app.currentBoard->boardRect;
        EXPECT_EQ(fakes.window.clientSize(),
                  (Size{board.width(), board.height() + fakes.statusBar.barHeight}));
    };
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop(), path), 0);
    EXPECT_TRUE(ran);
    // The whole list is compared, so a dialog before the loop or a Ratio written at exit would
    // each show up as an extra call.
    EXPECT_EQ(fakes.log.calls,
              (Calls{"create window", "open key", "open key", "create status bar", "show window",
                     "message loop", "create key", "set Track Mouse", "set Auto Lock", "close key"}))
        << "no dialog, and no generation setting written";
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
}

TEST_F(GivenFile, ATemplateAtStartIsFilledAtTheStoredDifficulty)
{
    // A stored Difficulty of 1 is PuzzleLevel::Unique, which the filled board and the game's own
    // level must both show.
    fakes.settings.key = dwords({{"Difficulty", 1}});
    const std::string path = templateFile();
    fakes.program.whileRunning = [&] {
        // This returns from the lambda only; the program still runs to its end and the test is
        // marked as failed.
        ASSERT_NE(shell.app.currentBoard, nullptr);
        EXPECT_EQ(shell.app.currentBoard->rowCount, 5);
        expectBoardAtLevel(*shell.app.currentBoard, PuzzleLevel::Unique);
        EXPECT_EQ(fakes.window.title, "Kelvar") << "a template's puzzle belongs to no file";
        EXPECT_EQ(shell.game.difficulty, PuzzleLevel::Unique);
    };
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop(), path), 0);
    EXPECT_EQ(countCalls(fakes.log, "dialog 1000"), 0);
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
}

TEST_F(GivenFile, ARefusedFileAtStartShowsItsBoxThenTheFirstDialog)
{
    struct Refused {
        std::string path;
        std::string box;
    };
    const std::string game = folder.path("refused.kelvar");
    // The first line is a valid game heading, so the file is read as a game and refused at its
    // second line, for one row where at least 2 are needed.
    TestFolder::write(game, "Kelvar game 1\nsize 1 4\n");
    const std::string pattern = folder.path("refused.txt");
    // The third row, X0XX, has a run of a single cell, which is below the minimum of 2.
    TestFolder::write(pattern, "4 4 0 X\nX00X\n0000\nX0XX\nX00X\n");
    const std::string missing = folder.path("missing.kelvar");
    const Refused cases[] = {
        {game, "Line 2: the rows must be 2 to 26"},
        {pattern, "Field size cannot be less than 2 or greater than 9, row no. 3"},
        {missing, "Failed to open the file!\n" + missing + ": " + NoSuchFile},
        {folder.path(""), "Failed to open the file!\n" + folder.path("") + ": is a folder"},
    };
    for (const Refused& c : cases) {
        // Each case gets its own fakes and shell, so one box and one dialog can be counted
        // exactly.
        ShellFakes fresh;
        ShellState started(fresh.services);
        fresh.settings.key = smallBoardSettings(4, 4);
        bool boxBeforeDialog = false;
        // The box count is taken while the dialog is running. Looking at it after runProgram could
        // not tell which of the two came first.
        fresh.dialogs.onPump = [&](RecordingDialogControls&) {
            boxBeforeDialog = fresh.messageBoxes.shown.size() == 1;
        };
        // A refused file does not end the program with an error: the result is still 0.
        EXPECT_EQ(runProgram(started, fresh.program.messageLoop(), c.path), 0) << c.path;
        EXPECT_EQ(fresh.messageBoxes.shown,
                  (std::vector<ShownMessage>{{c.box, "Error", MessageIcon::Error}}));
        EXPECT_TRUE(boxBeforeDialog) << c.path;
        EXPECT_EQ(countCalls(fresh.log, "dialog 1000"), 1) << c.path;
        EXPECT_TRUE(fresh.window.shown);
        EXPECT_EQ(fresh.window.title, "Kelvar");
    }
}

TEST_F(GivenFile, ADropInPlayOpensAsOpenDoes)
{
    // A puzzle in play with history and an entry is the state in which replacing the board could
    // lose something or leave old steps to undo.
    putPuzzleInPlay(shell);
    startHistoryIfNewBoard(shell);
    startNewGame(shell, 42);
    onKeyDown(shell, Key::Digit3); // an entry: the drop replaces the board all the same
    const std::string path = gameFile("dropped.kelvar");
    onFileDropped(shell, path);
    EXPECT_EQ(onBoard(), playedGame());
    EXPECT_EQ(fakes.window.title, "Kelvar - dropped.kelvar");
    EXPECT_EQ(fakes.window.moves.size(), 1u) << "fitted to the game's board";
    EXPECT_EQ(fakes.window.clientInvalidations, std::vector<bool>{true});
    // A dropped file joins the recent files with its type, though no file dialog was asked for it.
    EXPECT_EQ(fakes.fileDialogs.recentFiles,
              (std::vector<std::pair<std::string, std::string>>{{path, "application/x-kelvar-game"}}));
    EXPECT_TRUE(fakes.fileDialogs.asked.empty());
    onCommand(shell, IDM_UNDO);
    EXPECT_EQ(onBoard(), playedGame()) << "the opened game's history starts empty";

    // The same faulty game as at start, but here there is a board to keep: the box is shown and
    // board and title stay.
    TestFolder::write(folder.path("bad.kelvar"), "Kelvar game 1\nsize 1 4\n");
    onFileDropped(shell, folder.path("bad.kelvar"));
    EXPECT_EQ(fakes.messageBoxes.shown,
              (std::vector<ShownMessage>{{"Line 2: the rows must be 2 to 26", "Error", MessageIcon::Error}}));
    EXPECT_EQ(onBoard(), playedGame()) << "a refused drop changes nothing";
    EXPECT_EQ(fakes.window.title, "Kelvar - dropped.kelvar");

    onFileDropped(shell, templateFile("dropped-template.kelvar"));
    EXPECT_EQ(shell.app.currentBoard->rowCount, 5);
    // The template replaces a board that had a path. That path must go, or a later save could take
    // the puzzle for dropped.kelvar.
    EXPECT_EQ(shell.game.path, std::nullopt);
    EXPECT_EQ(fakes.window.title, "Kelvar");
    // Two repaints for three drops: the game and the template each add one, the refused file none.
    EXPECT_EQ(fakes.window.clientInvalidations, (std::vector<bool>{true, true}));
}

} // namespace
} // namespace kelvar
