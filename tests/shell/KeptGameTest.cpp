// The kept games over the fake state files: current.kelvar written a second after a change with
// Save's bytes, previous.kelvar made only for a board worth keeping, Continue Last Game and its
// swap, Continue at Start, and writes that fail without a word.
#include "TestFolder.h"

#include "board/ActiveCell.h"
#include "game/GameBoard.h"
#include "game/GameFile.h"
#include "game/GameWriter.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/GameCommands.h"
#include "shell/KeptGame.h"
#include "shell/PlayerSteps.h"
#include "shell/Startup.h"
#include "tests/game/GameTestFiles.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Timer, clock and state files are all fakes, so a test decides when the write happens and what
// time it sees. Each test starts with a game in play, no write due and the write counts at zero.
class KeptGame : public ShellTest {
protected:
    void SetUp() override
    {
        startGameOnStillClock(fakes, shell, 42);
        // Starting the game is itself a change that leaves a write due. Firing it here lets a test
        // take the next due write as the result of its own change.
        fireWrite();
        // Only the counts are cleared; the current game written by the line above stays in the
        // files.
        fakes.stateFiles.writes.clear();
    }

    void fireWrite() { fakes.timers.fire(KeptGameTimer); }
    bool writeDue() const { return fakes.timers.running.contains(KeptGameTimer); }
    // Indexing adds a zero for a name that was never written, so asking about such a file gives 0.
    int writesOf(std::string_view name) { return fakes.stateFiles.writes[std::string(name)]; }
    std::optional<std::string> file(std::string_view name) { return fakes.stateFiles.read(name); }

    // Sets the active cell directly and then goes through the real key handler, so the entry takes
    // the path of a player's digit key, history and kept game included.
    void enter(std::int16_t row, std::int16_t column, std::uint8_t value)
    {
        shell.app.activePos = CellPos{row, column};
        onKeyDown(shell, keyAfter(Key::Digit0, value));
    }
    // The bytes include the time played up to now, so they match a written file only if the clock
    // has not moved since the write.
    std::string boardBytes() { return formatGame(currentGame(shell)); }

    // played.kelvar opened: values, a lock, marks, a shown answer, time, seed and level.
    std::string openPlayed()
    {
        std::string path = folder.path("played.kelvar");
        EXPECT_EQ(saveGameFile(path, playedGame()), std::nullopt);
        // The fake file dialog hands this path to the Open command instead of asking.
        fakes.fileDialogs.answer = path;
        onCommand(shell, IDM_OPEN);
        return path;
    }

    TestFolder folder;
};

// The clock starts at 1000 and moves only where the test sets it.
TEST_F(KeptGame, WrittenASecondAfterAChangeOnceForManyAndWithSavesBytes)
{
    EXPECT_FALSE(writeDue());
    enter(1, 2, 4);
    ASSERT_TRUE(writeDue());
    EXPECT_EQ(fakes.timers.running.at(KeptGameTimer).interval, KeptGameDelay);
    // Two more changes while a write is due must not add writes of their own; the count below is
    // still 1.
    enter(1, 3, 7);
    onKeyDown(shell, Key::Space);
    EXPECT_EQ(writesOf(CurrentGameFile), 0) << "nothing before the second has passed";
    // The clock moves between the changes and the write. The file must equal the board's bytes at
    // 9000, so the time is taken when the write happens, not when the change was made.
    fakes.clock.now = 9000;
    fireWrite();
    EXPECT_FALSE(writeDue()) << "one write for the changes of that second";
    EXPECT_EQ(writesOf(CurrentGameFile), 1);
    EXPECT_EQ(file(CurrentGameFile), boardBytes());
    EXPECT_EQ(file(CurrentPathFile), std::nullopt) << "a game of no file";

    // Save's bytes, and then the path of the file beside them.
    fakes.fileDialogs.answer = folder.path("mine.kelvar");
    onCommand(shell, IDM_SAVE);
    fireWrite();
    // The two files are compared byte for byte, so the kept game is in the very form Save writes.
    EXPECT_EQ(file(CurrentGameFile), TestFolder::contents(folder.path("mine.kelvar")));
    EXPECT_EQ(file(CurrentPathFile), folder.path("mine.kelvar"));

    // Undo and Redo are changes; a move of the pointer that changes nothing is none, nor is time.
    onCommand(shell, IDM_UNDO);
    EXPECT_TRUE(writeDue());
    fireWrite();
    EXPECT_EQ(file(CurrentGameFile), boardBytes());
    const int writes = writesOf(CurrentGameFile);
    onMouseMove(shell, 0, 0, ModifierKeys::None);
    fakes.clock.now = 20000;
    // Reporting a change by hand, with only the clock moved on, tests the comparison itself: the
    // write finds the same game apart from its time and leaves the file alone.
    noteGameChanged(shell);
    fireWrite();
    EXPECT_EQ(writesOf(CurrentGameFile), writes) << "the time alone is no change";

    // At exit the time counts.
    endProgram(shell);
    // The exit writes even though only the time differs, the very case the timer's write passed
    // over above.
    EXPECT_EQ(writesOf(CurrentGameFile), writes + 1);
    // The clock stands at 20000 and the game began at 1000, so 19000 must be in the file.
    EXPECT_EQ(readGame(std::span(reinterpret_cast<const std::uint8_t*>(file(CurrentGameFile)->data()),
                                 file(CurrentGameFile)->size()))
                  .game->timePlayed,
              19000u);
}

// The arrange step brings a fresh board into the state to be replaced, and kept says whether that
// state deserves a previous game.
struct ReplacedCase {
    const char* name;
    void (*arrange)(ShellState& shell);
    bool kept;
};

// Fills each digit cell with its own answer without going through the keys, which gives a solved
// board whatever puzzle was generated.
void solve(ShellState& shell)
{
    Board& board = *shell.app.currentBoard;
    for (const std::vector<BoardCell>& row : board.cellRows)
        for (const BoardCell& cell : row)
            if (cell.kind == DigitCell)
                setCellValue(shell.app, cell, cell.answer, false);
}

// Marks count as entries even with no value on the board. A solved board is full of values and yet
// is not kept, as there is nothing left to continue.
const ReplacedCase ReplacedCases[] = {
    {"empty", [](ShellState&) {}, false},
    {"a value", [](ShellState& shell) { onKeyDown(shell, keyAfter(Key::Digit0, 3)); }, true},
    {"marks alone", [](ShellState& shell) { onSystemKeyDown(shell, keyAfter(Key::Digit0, 2)); }, true},
    {"solved", solve, false},
};

// Each of the three commands replaces each of the four boards, so the rule cannot depend on the
// way the board is replaced.
TEST_F(KeptGame, APreviousGameOnlyOfABoardWithEntriesNotSolvedWhateverReplacesIt)
{
    const std::pair<const char*, CommandId> replacements[] = {
        {"New", IDM_NEW}, {"Fill Again", IDM_FILL_AGAIN}, {"Open", IDM_OPEN}};
    for (const auto& replacement : replacements) {
        for (const ReplacedCase& c : ReplacedCases) {
            SCOPED_TRACE(std::string(replacement.first) + " over " + c.name);
            putPuzzleInPlay(shell);
            startHistoryIfNewBoard(shell);
            // The cleanup comes after the new puzzle is in play, since putting it there may itself
            // keep a game. Files, flag and menu item are all reset, or a previous case's result
            // could pass for this one's.
            fakes.stateFiles.files.clear();
            shell.kept.previousKept = false;
            showPreviousKept(shell);
            c.arrange(shell);
            // Taken before the command, because afterwards this board is gone and the previous
            // game must match it exactly.
            const std::string before = boardBytes();
            // The counter shows that a new board was really built. Without it, a command that did
            // nothing would pass the cases that expect no previous game.
            const std::uint32_t built = shell.app.boardsBuilt;
            if (replacement.second == IDM_OPEN) {
                openPlayed();
            } else {
                shell.dialogFlags = AutoStart;
                fakes.settings.key = smallBoardSettings(4, 4);
                // The scripted press of OK stands in for the player where the command runs the
                // dialog.
                fakes.dialogs.scripts.push_back({{DialogStep::press(OkButton)}, {}});
                onCommand(shell, replacement.second);
            }
            ASSERT_NE(shell.app.boardsBuilt, built) << "the board was replaced";
            EXPECT_EQ(file(PreviousGameFile), c.kept ? std::optional(before) : std::nullopt);
            EXPECT_EQ(fakes.gameMenu.items[IDM_CONTINUE_LAST_GAME].grayed, !c.kept);
        }
    }
    // A command that replaces nothing keeps nothing.
    putPuzzleInPlay(shell);
    fakes.stateFiles.files.clear();
    onKeyDown(shell, keyAfter(Key::Digit0, 3));
    // With no answer the file dialog counts as cancelled, so Open leaves the board in place. The
    // board has an entry and would have been kept had it been replaced.
    fakes.fileDialogs.answer.reset();
    onCommand(shell, IDM_OPEN);
    EXPECT_EQ(file(PreviousGameFile), std::nullopt);
}

// Each kept game comes back whole: its cells, time, active cell, level and seed, and its file.
TEST_F(KeptGame, ContinueRestoresEverythingAndSwapsWithTheBoard)
{
    // A game without seed and level, with another active cell and a long time, shows that absent
    // values come back absent and that the time is not started afresh.
    SavedGame noFile = playedGame();
    noFile.seed.reset();
    noFile.difficulty.reset();
    noFile.active = CellPos{3, 3};
    noFile.timePlayed = 3723000;
    SavedGame withHelp = playedGame();
    withHelp.hints = 2;
    withHelp.cellAt(3, 2).value = 1;
    withHelp.cellAt(3, 2).cue = true;
    // One cell's value differs from the played game, which is enough for the star in the title.
    SavedGame otherwise = playedGame();
    otherwise.cellAt(3, 2).value = 2;
    // The star compares the kept game with what its file holds now, its time aside.
    const struct {
        const char* name;
        SavedGame game;
        std::optional<std::string> path;
        std::optional<SavedGame> inFile;
        std::string title;
    } cases[] = {
        {"from a file", playedGame(), folder.path("played.kelvar"), playedGame(), "Kelvar - played.kelvar"},
        {"from a file it differs from", playedGame(), folder.path("played.kelvar"), otherwise,
         "Kelvar - played.kelvar *"},
        {"from a file that is gone", playedGame(), folder.path("gone.kelvar"), std::nullopt,
         "Kelvar - gone.kelvar *"},
        {"of no file", noFile, std::nullopt, std::nullopt, "Kelvar"},
        {"with help", withHelp, std::nullopt, std::nullopt, "Kelvar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putPuzzleInPlay(shell);
        startHistoryIfNewBoard(shell);
        startNewGame(shell, 42);
        // The entry makes the replaced board worth keeping and gives the history a step, so the
        // empty history checked later is the work of Continue.
        enter(1, 2, 4);
        ASSERT_TRUE(shell.history.canUndo());
        const std::string replaced = boardBytes();
        // Assigning the whole map also drops the files of the case before, a leftover path among
        // them.
        fakes.stateFiles.files = {{std::string(PreviousGameFile), formatGame(c.game)}};
        if (c.path)
            fakes.stateFiles.files[std::string(PreviousPathFile)] = *c.path;
        if (c.inFile) {
            SavedGame held = *c.inFile;
            // The file's time is made to differ from the kept game's. The first case still expects
            // no star, so the time is left out of the comparison.
            held.timePlayed = 5000;
            ASSERT_EQ(saveGameFile(*c.path, held), std::nullopt);
        }
        fakes.window.clientInvalidations.clear();

        onCommand(shell, IDM_CONTINUE_LAST_GAME);
        EXPECT_EQ(currentGame(shell), c.game);
        EXPECT_EQ(shell.game.path, c.path);
        EXPECT_EQ(fakes.window.title, c.title);
        EXPECT_FALSE(shell.history.canUndo()) << "the history starts empty";
        EXPECT_EQ(fakes.window.clientInvalidations, std::vector<bool>{true});
        EXPECT_EQ(file(PreviousGameFile), replaced) << "the board it replaced is the previous game";
        // The replaced puzzle came from no file, so the path that belonged to the continued game
        // must not stay behind beside it.
        EXPECT_EQ(file(PreviousPathFile), std::nullopt);

        // The time goes on; Continue again swaps back.
        fakes.clock.now += 5000;
        // The count goes on from the kept time: a game kept at 3723000 stands at 3728000 after
        // these 5000.
        EXPECT_EQ(currentGame(shell).timePlayed, c.game.timePlayed + 5000);
        // Taken after the clock has moved, so the swap has to keep the continued game with its
        // extra 5000.
        const std::string continued = boardBytes();
        onCommand(shell, IDM_CONTINUE_LAST_GAME);
        // The bytes include the time, so this also shows that the first board's time stood still
        // while it was the previous game.
        EXPECT_EQ(boardBytes(), replaced);
        EXPECT_EQ(file(PreviousGameFile), continued);
        EXPECT_EQ(file(PreviousPathFile), c.path);
        // Sets the clock back so that each case starts from the same time.
        fakes.clock.now = 1000;
    }
}

TEST_F(KeptGame, ContinueTakesBackTheLockOfItsBareCtrlFirst)
{
    fakes.stateFiles.files = {{std::string(PreviousGameFile), formatGame(playedGame())}};
    enter(1, 2, 4);
    // Space locks the cell that holds the 4; the Ctrl pressed alone below takes that lock off
    // again.
    onKeyDown(shell, Key::Space);
    fakes.keys.down = {Key::Control};
    onKeyDown(shell, Key::Control);
    // Confirms that the lock is off on the board at the moment of the command. Only then does a
    // locked cell in the kept file prove that the Ctrl's effect was taken back first.
    ASSERT_FALSE(shell.app.currentBoard->getCell(CellPos{1, 2}).flags & CellLocked);
    onCommand(shell, IDM_CONTINUE_LAST_GAME);
    const std::optional<std::string> previous = file(PreviousGameFile);
    ASSERT_TRUE(previous);
    EXPECT_NE(previous->find("\n# 4L "), std::string::npos) << "kept locked, as before the Ctrl:\n"
                                                            << *previous;
}

TEST_F(KeptGame, ARefusedPreviousGameIsToldKeptAsideAndGreyed)
{
    fakes.stateFiles.files = {{std::string(PreviousGameFile), "Kelvar game 1\nnonsense\n"}};
    // The file was put into the fake directly, so the shell has to be told that there is a
    // previous game to continue.
    shell.kept.previousKept = true;
    const std::string before = boardBytes();
    onCommand(shell, IDM_CONTINUE_LAST_GAME);
    EXPECT_EQ(boardBytes(), before);
    ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(fakes.messageBoxes.shown[0].text.starts_with("The last game could not be read: Line 2"))
        << fakes.messageBoxes.shown[0].text;
    // The refused text is moved unchanged to a name of its own, and the previous game is removed,
    // so the command has nothing left to fail on a second time.
    EXPECT_EQ(file(RefusedGameFile), "Kelvar game 1\nnonsense\n");
    EXPECT_EQ(file(PreviousGameFile), std::nullopt);
    EXPECT_TRUE(fakes.gameMenu.items[IDM_CONTINUE_LAST_GAME].grayed);
}

// A failing write is silent here: no box, no change to the board, and the older file remains.
TEST_F(KeptGame, AFailedWriteChangesNothingInPlayAndTheNextChangeTriesAgain)
{
    enter(1, 2, 4);
    fireWrite();
    const std::optional<std::string> good = file(CurrentGameFile);
    fakes.stateFiles.failWrites = true;
    enter(1, 3, 7);
    fireWrite();
    // The board has entries, so replacing it would normally make a previous game. With the write
    // failing, the flag must stay off, or the menu would offer a game that is not there.
    onCommand(shell, IDM_FILL_AGAIN);
    EXPECT_EQ(file(CurrentGameFile), good) << "the last good copy stays";
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
    EXPECT_FALSE(shell.kept.previousKept) << "no previous game was made";
    fakes.stateFiles.failWrites = false;
    // No retry comes by itself in this test; the next change makes the write due again.
    enter(1, 2, 5);
    fireWrite();
    EXPECT_EQ(file(CurrentGameFile), boardBytes());
}

// The page's other tab: the game it keeps is not written over here, the changes made here since
// become the previous game when the page hides, and Take Over swaps them.
TEST_F(KeptGame, AHeldGameIsNotWrittenOverAndItsLaterChangesBecomeThePreviousGame)
{
    enter(1, 2, 4);
    fireWrite();
    const std::string there = "the other tab's game";
    // Writes the file behind the shell's back, as another tab would. The text is no valid game,
    // which does not matter while it is only held and not read.
    fakes.stateFiles.files[std::string(CurrentGameFile)] = there;
    holdKeptGame(shell);
    // The board equals what was last written from here, so there is nothing to save from being
    // lost.
    pageHidden(shell);
    EXPECT_EQ(file(PreviousGameFile), std::nullopt) << "nothing changed here since";

    // While the game is held, a change here cannot go to the current file. It waits until the page
    // hides and then goes to the previous game.
    enter(1, 3, 7);
    fireWrite();
    pageHidden(shell);
    EXPECT_EQ(file(CurrentGameFile), there);
    EXPECT_EQ(file(PreviousGameFile), boardBytes());
    EXPECT_TRUE(shell.kept.previousKept);
    // Clearing the counts separates the next hide from the one before: with no change in between
    // it must write nothing.
    fakes.stateFiles.writes.clear();
    pageHidden(shell);
    EXPECT_EQ(writesOf(PreviousGameFile), 0) << "kept once";

    // Taking over reads this file, so it now needs to be a real game.
    fakes.stateFiles.files[std::string(CurrentGameFile)] = formatGame(playedGame());
    const std::string here = boardBytes();
    onTakeOver(shell);
    EXPECT_EQ(currentGame(shell), playedGame());
    // The swap loses neither side: the other tab's game is on the board, and this tab's is the
    // previous one.
    EXPECT_EQ(file(PreviousGameFile), here);
    EXPECT_FALSE(shell.kept.held);
    enter(1, 2, 5);
    fireWrite();
    EXPECT_EQ(file(CurrentGameFile), boardBytes()) << "this tab keeps the game again";
}

// The result of pageShownAgain tells whether the current file was changed by someone else while
// the page was hidden; in that case the shell also holds the kept game.
TEST_F(KeptGame, APageBackFromTheCacheGoesOnWithItsTimeAndLearnsOfTheOtherTabsGame)
{
    enter(1, 2, 4);
    fireWrite();
    fakes.clock.now += 5000;
    pageHidden(shell);
    // Read after the page was hidden, so it holds the 5000 played before that and none of the
    // 60000 that follow.
    const std::uint32_t played = currentGame(shell).timePlayed;
    fakes.clock.now += 60'000; // away
    EXPECT_FALSE(pageShownAgain(shell));
    // The clock has moved on by 60000 and the time played has not, so time is not counted while
    // the page is hidden.
    EXPECT_EQ(currentGame(shell).timePlayed, played);
    EXPECT_FALSE(shell.kept.held);

    pageHidden(shell);
    fakes.stateFiles.files[std::string(CurrentGameFile)] = formatGame(playedGame());
    EXPECT_TRUE(pageShownAgain(shell)) << "another tab kept its game meanwhile";
    EXPECT_TRUE(shell.kept.held);
}

// The start with a game kept at the last exit, with Continue at Start on and off.
class ContinueAtStart : public ShellTest {
protected:
    void SetUp() override
    {
        fakes.settings.key = smallBoardSettings(4, 4);
        // With a step of 0 the clock does not move on by itself, so times can be compared exactly.
        fakes.clock.step = 0;
    }
    // Filled from inside the message loop, because the board has to be read while the program is
    // running.
    std::optional<SavedGame> game;
};

TEST_F(ContinueAtStart, OnAStartContinuesTheKeptGameOrElseRunsTheFirstDialog)
{
    const std::string kept = formatGame(playedGame());
    // A good game is continued when the setting is on, and becomes the previous game when it is
    // off. A refused one leads to the first dialog either way, but the box appears only with the
    // setting on, when the player expected the game back.
    const struct {
        const char* name;
        bool on;
        std::optional<std::string> current;
        bool continued;
        std::optional<std::string> previous; // after the start
        std::size_t boxes;
    } cases[] = {
        {"on", true, kept, true, std::nullopt, 0},
        {"off", false, kept, false, kept, 0},
        {"on without a kept game", true, std::nullopt, false, std::nullopt, 0},
        {"on with a refused one", true, "Kelvar game 1\n", false, std::nullopt, 1},
        {"off with a refused one", false, "Kelvar game 1\n", false, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellFakes f;
        f.settings.key = smallBoardSettings(4, 4);
        (*f.settings.key)["Continue at Start"] = c.on ? 1 : 0;
        f.clock.step = 0;
        if (c.current) {
            f.stateFiles.files[std::string(CurrentGameFile)] = *c.current;
            // The path is stored but no file lies there, which gives the continued game its star.
            f.stateFiles.files[std::string(CurrentPathFile)] = "/games/played.kelvar";
        }
        ShellState started{f.services};
        std::optional<SavedGame> during;
        // The game is copied in the loop and checked afterwards, since by then the exit has
        // already run.
        f.program.whileRunning = [&] { during = currentGame(started); };
        ASSERT_EQ(runProgram(started, f.program.messageLoop()), 0);
        EXPECT_EQ(f.dialogs.runs.size(), c.continued ? 0u : 1u);
        // Compares equality with the expectation, so the cases that do not continue must also show
        // a different board.
        EXPECT_EQ(during == playedGame(), c.continued);
        if (c.continued) {
            // No file is at the path: the kept game differs from it.
            EXPECT_EQ(f.window.title, "Kelvar - played.kelvar *");
        }
        EXPECT_EQ(f.stateFiles.read(PreviousGameFile), c.previous);
        EXPECT_EQ(f.messageBoxes.shown.size(), c.boxes);
        // Picks the two cases with an unreadable game. The text must be set aside before the write
        // at exit puts a new game in its place.
        if (c.current && !c.continued && c.current != kept) {
            EXPECT_EQ(f.stateFiles.read(RefusedGameFile), *c.current);
        }
        EXPECT_EQ(f.settingsMenu.items[IDM_CONTINUE_AT_START].checked, c.on);
        EXPECT_EQ(f.settings.dword("Continue at Start"), c.on ? 1u : 0u) << "a stored value stays";
        EXPECT_NE(f.stateFiles.read(CurrentGameFile), std::nullopt) << "kept at exit";
        if (c.continued) {
            EXPECT_EQ(f.stateFiles.writes[std::string(CurrentGameFile)], 0)
                << "not rewritten: the clock stood still";
        }
    }
}

TEST_F(ContinueAtStart, IsWrittenOnlyOnceChangedAndThePagesIsOnByDefault)
{
    // Two presses return the setting to its start. It must then stay out of the settings key, so
    // that a default is not fixed there by accident.
    fakes.program.whileRunning = [this] {
        onCommand(shell, IDM_CONTINUE_AT_START);
        onCommand(shell, IDM_CONTINUE_AT_START);
    };
    ASSERT_EQ(runProgram(shell, fakes.program.messageLoop()), 0);
    EXPECT_EQ(fakes.settings.dword("Continue at Start"), std::nullopt) << "back where it was";

    ShellFakes page;
    page.clock.step = 0;
    page.stateFiles.files[std::string(CurrentGameFile)] = formatGame(playedGame());
    ShellState pageShell{page.services};
    // With nothing stored, this default alone makes the page continue its game and check the menu
    // item.
    pageShell.continueAtStartDefault = true;
    pageShell.settingsWrittenAtChange = true;
    std::optional<SavedGame> during;
    page.program.whileRunning = [&] {
        during = currentGame(pageShell);
        // Written at once, where the page has no exit.
        EXPECT_EQ(page.settings.dword("Track Mouse"), 0u);
        onCommand(pageShell, IDM_TRACK_MOUSE);
        EXPECT_EQ(page.settings.dword("Track Mouse"), 1u);
        // The other settings are written at once, but this one still is not, because it was never
        // changed.
        EXPECT_EQ(page.settings.dword("Continue at Start"), std::nullopt);
    };
    ASSERT_EQ(runProgram(pageShell, page.program.messageLoop()), 0);
    EXPECT_TRUE(page.dialogs.runs.empty());
    EXPECT_EQ(during, playedGame());
    EXPECT_TRUE(page.settingsMenu.items[IDM_CONTINUE_AT_START].checked);
}

// The game passes through two exits of its life here: written as the current game by the first
// program, and made the previous game by the start of the second.
TEST_F(ContinueAtStart, ExitThenStartAgainAndContinueGivesTheSameBoardWithTheTimeGoingOn)
{
    fakes.program.whileRunning = [this] {
        // The clock started at 0, so the game left behind has 10000 on it.
        fakes.clock.now = 10000;
        // The test on the active cell stops the selection after the first digit cell, so the
        // entries do not depend on the layout of the generated puzzle.
        for (const std::vector<BoardCell>& row : shell.app.currentBoard->cellRows)
            for (const BoardCell& cell : row)
                if (cell.kind == DigitCell && shell.app.activePos == NoCell)
                    selectCell(shell.app, cell, true);
        // One cell gets a mark and the next a value, so both kinds of entry have to survive the
        // exit and the new start.
        onSystemKeyDown(shell, keyAfter(Key::Digit0, 5));
        onKeyDown(shell, Key::Right);
        onKeyDown(shell, keyAfter(Key::Digit0, 1));
        game = currentGame(shell);
    };
    ASSERT_EQ(runProgram(shell, fakes.program.messageLoop()), 0);
    const SavedGame left = *game;
    // Without entries the second start would not keep this game, and there would be nothing to
    // continue.
    ASSERT_TRUE(holdsEntries(left));
    ASSERT_EQ(left.timePlayed, 10000u);

    ShellFakes again;
    // Settings and state files are all that passes to the second program, as between two real
    // runs.
    again.settings = fakes.settings;
    again.stateFiles.files = fakes.stateFiles.files;
    again.clock.step = 0;
    ShellState second{again.services};
    again.program.whileRunning = [&] {
        EXPECT_FALSE(again.gameMenu.items[IDM_CONTINUE_LAST_GAME].grayed);
        // The clock is far ahead before the game is continued. Only the 3000 after that may count,
        // so 10000 becomes 13000 and the wait beforehand leaves no trace.
        again.clock.now = 50000;
        onCommand(second, IDM_CONTINUE_LAST_GAME);
        again.clock.now = 53000;
        game = currentGame(second);
    };
    ASSERT_EQ(runProgram(second, again.program.messageLoop()), 0);
    EXPECT_EQ(again.dialogs.runs.size(), 1u) << "a new puzzle came first";
    SavedGame expected = left;
    expected.timePlayed += 3000;
    EXPECT_EQ(game, expected);
}

} // namespace
} // namespace kelvar
