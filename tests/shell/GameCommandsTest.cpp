// Open, Save and Save As through the recording file dialogs: what each asks, writes and reads,
// the title after each, the boxes of a refused file and a failed write, and the time played
// carried over.
#include "FailingTargets.h"
#include "FileWriteCases.h"
#include "TestFolder.h"

#include "board/BoardSetup.h"
#include "game/GameBoard.h"
#include "game/GameFile.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/GameCommands.h"
#include "shell/PlayerSteps.h"
#include "tests/game/GameTestFiles.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

const std::vector<std::pair<std::string, std::string>> Filters = {{"Kelvar games (*.kelvar)", "*.kelvar"},
                                                                  {"All files", "*.*"}};
// Save without a file and Save As must ask with exactly these values, as the tests compare the
// whole record.
const AskedDialog SaveDialog{true, "Save Game As", Filters,
                             OverwritePrompt | PathMustExist | NoReadOnlyReturn, "kelvar"};
// Open shares the filters and the extension but requires an existing file, and has nothing to
// overwrite.
const AskedDialog OpenDialog{false, "Open Game", Filters, PathMustExist | FileMustExist, "kelvar"};

// The dialogs, clock, window and message boxes are fakes, while the game files are real ones on
// disk, written by the commands and read back here.
class GameCommands : public ShellTest {
protected:
    // The seed is 42 and the clock starts at 1000, from which the tests reckon the time played.
    void SetUp() override { startGameOnStillClock(fakes, shell, 42); }

    // A file that cannot be read fails the test with the reader's own reason. An empty game is
    // then returned, so the test goes on to its other checks instead of reading an absent value.
    SavedGame savedAt(const std::string& path)
    {
        const GameFileReading reading = readGameFile(path);
        EXPECT_TRUE(reading.game.has_value()) << reading.failure.detail();
        return reading.game.value_or(SavedGame{});
    }

    // Puts a value straight into a cell of the board, without going through a command or moving
    // the active cell.
    void enter(std::int16_t row, std::int16_t column, std::uint8_t value)
    {
        setCellValue(shell.app, shell.app.currentBoard->getCell(CellPos{row, column}), value, true);
    }

    // The played game written where the dialog will point.
    std::string playedFile()
    {
        // Each call writes the same path anew, so a test that has changed the file gets the
        // original game back. The game in it has been played for 65000 ms.
        std::string path = folder.path("played.kelvar");
        EXPECT_EQ(saveGameFile(path, playedGame()), std::nullopt);
        return path;
    }

    // GoogleTest builds a new fixture for each test, so no test sees files left by another.
    TestFolder folder;
};

TEST_F(GameCommands, SaveWithoutAFileAsksForOneThenSavesThereWithoutAsking)
{
    enter(1, 2, 4);
    // The game began at 1000, so 65000 ms have been played by now.
    fakes.clock.now = 66000;
    const std::string path = folder.path("mine.kelvar");
    fakes.fileDialogs.answer = path;
    onCommand(shell, IDM_SAVE);
    EXPECT_EQ(fakes.fileDialogs.asked, std::vector<AskedDialog>{SaveDialog});
    EXPECT_EQ(fakes.window.title, "Kelvar - mine.kelvar");

    // gameOf is given only the board's side of the state. The time comes from the clock and the
    // seed from the start of the game, so both are filled in by hand.
    SavedGame expected = gameOf(shell.app);
    expected.timePlayed = 65000;
    expected.seed = 42;
    EXPECT_EQ(savedAt(path), expected);

    enter(1, 3, 7);
    // A dialog opened by mistake would now lead to another file, so the check that
    // elsewhere.kelvar does not exist catches a Save that asks.
    fakes.fileDialogs.answer = folder.path("elsewhere.kelvar");
    onCommand(shell, IDM_SAVE);
    EXPECT_EQ(fakes.fileDialogs.asked.size(), 1u) << "Save asks once the board has a file";
    EXPECT_EQ(savedAt(path).cellAt(1, 3).value, 7);
    EXPECT_FALSE(std::filesystem::exists(folder.path("elsewhere.kelvar")));
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
    EXPECT_TRUE(fakes.window.clientInvalidations.empty()) << "saving repaints nothing";
}

// Paths are UTF-8 on every system, Windows too.
TEST_F(GameCommands, AFileNameOfAnyCharactersIsSavedOpenedAndNamedWhole)
{
    // The name has a space, one character of two bytes and two of three, so a conversion through a
    // narrower character set would damage it.
    const std::string name = "M\xC3\xBCller \xE6\xBC\xA2\xE5\xAD\x97.kelvar";
    const std::string path = folder.path("") + name;
    enter(1, 2, 4);
    fakes.fileDialogs.answer = path;
    onCommand(shell, IDM_SAVE_AS);
    EXPECT_EQ(fakes.window.title, "Kelvar - " + name);
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
    // The entry is changed after saving, so the 4 found after the open can only have come from the
    // file.
    enter(1, 2, 7);
    onCommand(shell, IDM_OPEN);
    EXPECT_EQ(fakes.window.title, "Kelvar - " + name);
    EXPECT_EQ(shell.app.currentBoard->getCell(CellPos{1, 2}).value, 4);
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
}

TEST_F(GameCommands, SaveAsAlwaysAsksAndTheBoardThenBelongsToTheNewFile)
{
    fakes.fileDialogs.answer = folder.path("first.kelvar");
    onCommand(shell, IDM_SAVE_AS);
    fakes.fileDialogs.answer = folder.path("second.kelvar");
    onCommand(shell, IDM_SAVE_AS);
    EXPECT_EQ(fakes.fileDialogs.asked, (std::vector<AskedDialog>{SaveDialog, SaveDialog}));
    EXPECT_EQ(fakes.window.title, "Kelvar - second.kelvar");
    // Save after two Save As commands must go to the second file without a third dialog.
    onCommand(shell, IDM_SAVE);
    EXPECT_EQ(fakes.fileDialogs.asked.size(), 2u);
    // The clock stands still and no entry changed, so the two files hold equal games, time
    // included.
    EXPECT_EQ(savedAt(folder.path("second.kelvar")), savedAt(folder.path("first.kelvar")));
    onCommand(shell, IDM_OPEN);
    const std::string type = "application/x-kelvar-game";
    // One record for each of the two Save As commands, the Save and the Open, in that order.
    // Repeats of a path are passed on as they come.
    EXPECT_EQ(fakes.fileDialogs.recentFiles,
              (std::vector<std::pair<std::string, std::string>>{{folder.path("first.kelvar"), type},
                                                                {folder.path("second.kelvar"), type},
                                                                {folder.path("second.kelvar"), type},
                                                                {folder.path("second.kelvar"), type}}))
        << "every game saved or opened is a recent file";
}

TEST_F(GameCommands, CancellingAnyDialogChangesNothing)
{
    // No answer has been set, and the fake dialogs take that as Cancel.
    const SavedGame before = gameOf(shell.app);
    for (const CommandId id : {IDM_SAVE, IDM_SAVE_AS, IDM_OPEN})
        onCommand(shell, id);
    EXPECT_EQ(fakes.fileDialogs.asked, (std::vector<AskedDialog>{SaveDialog, SaveDialog, OpenDialog}));
    EXPECT_EQ(fakes.window.title, "Kelvar");
    EXPECT_EQ(gameOf(shell.app), before);
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
    EXPECT_TRUE(fakes.window.clientInvalidations.empty());
    EXPECT_TRUE(folderContents(folder.path("")).empty());

    // With a file: a cancelled Save As keeps the board's file.
    fakes.fileDialogs.answer = folder.path("kept.kelvar");
    onCommand(shell, IDM_SAVE);
    // Taking the answer away makes the next dialog a cancelled one.
    fakes.fileDialogs.answer.reset();
    onCommand(shell, IDM_SAVE_AS);
    EXPECT_EQ(fakes.window.title, "Kelvar - kept.kelvar");
    EXPECT_EQ(shell.game.path, folder.path("kept.kelvar"));
}

TEST_F(GameCommands, OpenPutsTheGameOnTheBoardFittedAndRepaintedAndNamesTheTitle)
{
    // An entry is made first, so that there is a history for the open to discard.
    onCommand(shell, IDM_VALUE_5);
    ASSERT_TRUE(shell.history.canUndo());
    fakes.fileDialogs.answer = playedFile();
    fakes.clock.now = 5000;
    onCommand(shell, IDM_OPEN);
    EXPECT_EQ(fakes.fileDialogs.asked, std::vector<AskedDialog>{OpenDialog});
    EXPECT_EQ(fakes.window.title, "Kelvar - played.kelvar");
    EXPECT_EQ(shell.app.activePos, (CellPos{2, 1}));
    const Rect& board = shell.app.currentBoard->boardRect;
    EXPECT_EQ(fakes.window.clientSize(), (Size{board.width(), board.height()}));
    EXPECT_EQ(fakes.window.clientInvalidations, std::vector<bool>{true});
    const BoardCell locked = shell.app.currentBoard->getCell(CellPos{1, 2});
    EXPECT_EQ(locked.value, 4);
    // The flags are compared whole: the cell is locked and neither active, as the active cell is
    // (2, 1), nor marked in any other way.
    EXPECT_EQ(locked.flags, CellLocked);
    EXPECT_EQ(shell.app.currentBoard->getCell(CellPos{2, 4}).value, 1);
    EXPECT_EQ(shell.app.currentBoard->getCell(CellPos{1, 3}).marks, digitBit(1) | digitBit(2));
    EXPECT_TRUE(shell.app.currentBoard->getCell(CellPos{2, 1}).shownByAnswer);
    EXPECT_FALSE(shell.history.canUndo()) << "the opened game's history starts empty";

    // The time goes on from what was saved; the seed and level stay the puzzle's.
    fakes.clock.now = 15000;
    onCommand(shell, IDM_SAVE);
    const SavedGame saved = savedAt(*fakes.fileDialogs.answer);
    // 65000 ms from the file and the 10000 between opening at 5000 and saving at 15000 make 75000.
    EXPECT_EQ(saved.timePlayed, 75000u);
    EXPECT_EQ(saved.seed, playedGame().seed);
    EXPECT_EQ(saved.difficulty, playedGame().difficulty);
}

// The time played goes on from the file's, past the tick counter's wrap, and stops at the largest
// time a file holds rather than wrapping round to a small one.
TEST_F(GameCommands, TheTimePlayedGoesOnFromTheFilesAndSaturates)
{
    // All four are milliseconds. In the second row the counter runs 296 to its wrap and 1000 after
    // it, and 65000 + 1296 is 66296. In the fourth, 4294000000 + 2000000 would pass the largest
    // 32-bit number, so the time stops there. The third and fifth start at that limit, the fifth
    // with nearly a full turn of the counter added.
    const struct {
        std::uint32_t saved;
        std::uint32_t openedAt;
        std::uint32_t savedAt;
        std::uint32_t expected;
    } cases[] = {
        {65000, 5000, 15000, 75000},
        {65000, 4294967000u, 1000, 66296},
        {4294967295u, 5000, 65000, 4294967295u},
        {4294000000u, 5000, 2005000, 4294967295u},
        {4294967295u, 5000, 4294967000u, 4294967295u},
    };
    for (const auto& c : cases) {
        SavedGame game = playedGame();
        game.timePlayed = c.saved;
        const std::string path = folder.path("timed.kelvar");
        ASSERT_EQ(saveGameFile(path, game), std::nullopt);
        fakes.fileDialogs.answer = path;
        // The clock is set before the open, because the time from the file goes on from that
        // moment.
        fakes.clock.now = c.openedAt;
        onCommand(shell, IDM_OPEN);
        fakes.clock.now = c.savedAt;
        onCommand(shell, IDM_SAVE);
        EXPECT_EQ(savedAt(path).timePlayed, c.expected) << c.saved << " opened at " << c.openedAt;
        // A later save must not push a time at the limit round to a small one. The rows below the
        // limit go on counting, so they are not checked again.
        fakes.clock.now += 1000000;
        onCommand(shell, IDM_SAVE);
        if (c.expected == PlayClock::Longest) {
            EXPECT_EQ(savedAt(path).timePlayed, PlayClock::Longest) << "it stays there";
        }
    }
}

// A solved puzzle's time stopped when it was solved, and stays stopped through a save and an open.
TEST_F(GameCommands, ASolvedGameKeepsTheTimeItWasSolvedIn)
{
    SavedGame solved = playedGame();
    // The last field is the entered value, so giving it the answer solves the puzzle. The fields
    // left out, such as the lock and the marks, go back to their defaults.
    for (SavedCell& cell : solved.cells)
        if (cell.digitCell)
            cell = SavedCell{true, cell.answer, NoSum, NoSum, cell.answer};
    const std::string path = folder.path("solved.kelvar");
    ASSERT_EQ(saveGameFile(path, solved), std::nullopt);
    fakes.fileDialogs.answer = path;
    fakes.clock.now = 5000;
    onCommand(shell, IDM_OPEN);
    // 94000 ms pass after the open, and none of them may be added to the 65000.
    fakes.clock.now = 99000;
    onCommand(shell, IDM_SAVE);
    EXPECT_EQ(savedAt(path).timePlayed, 65000u);
}

// The help goes with the game: its counts and cues come back with it.
TEST_F(GameCommands, TheHelpUsedAndTheCuesComeBackWithTheGame)
{
    fakes.fileDialogs.answer = playedFile();
    onCommand(shell, IDM_OPEN);
    onCommand(shell, IDM_CHECK_ENTRIES); // (2, 4) holds a wrong 1
    onCommand(shell, IDM_HINT);          // the wrong entry, reported: no hint counted
    onCommand(shell, IDM_SAVE);
    // Only one check and one cue are added to the game as it was played. The hint count is left
    // alone, since the hint merely reported a wrong entry.
    SavedGame expected = playedGame();
    expected.checks = 1;
    expected.cellAt(2, 4).cue = true;
    // The time is copied from the saved file, which leaves it out of the comparison.
    expected.timePlayed = savedAt(*fakes.fileDialogs.answer).timePlayed;
    EXPECT_EQ(savedAt(*fakes.fileDialogs.answer), expected);

    // Another puzzle replaces the game and its help, so the count and the cue found after the open
    // must come from the file.
    startNewGame(shell, std::nullopt);
    putPuzzleInPlay(shell);
    onCommand(shell, IDM_OPEN);
    EXPECT_EQ(shell.help.checks, 1u);
    // The flag is masked out, because the cell may carry others beside the cue.
    EXPECT_EQ(shell.app.currentBoard->getCell(CellPos{2, 4}).flags & CheckCue, CheckCue);
    onCommand(shell, IDM_SAVE);
    SavedGame again = savedAt(*fakes.fileDialogs.answer);
    again.timePlayed = expected.timePlayed;
    EXPECT_EQ(again, expected);
}

TEST_F(GameCommands, FillAgainAfterOpenRefillsTheGamesPatternAndLeavesTheFile)
{
    fakes.fileDialogs.answer = playedFile();
    onCommand(shell, IDM_OPEN);
    const SavedGame opened = gameOf(shell.app);
    onCommand(shell, IDM_FILL_AGAIN);
    const SavedGame refilled = gameOf(shell.app);
    ASSERT_EQ(refilled.cells.size(), opened.cells.size());
    // The pattern must match cell by cell, with every entry gone. The answers are not compared,
    // because a refill chooses them anew.
    for (std::size_t i = 0; i < opened.cells.size(); ++i) {
        EXPECT_EQ(refilled.cells[i].digitCell, opened.cells[i].digitCell) << i;
        EXPECT_EQ(refilled.cells[i].value, EmptyValue) << i;
    }
    EXPECT_EQ(fakes.window.title, "Kelvar");

    // Save has to ask here. Had the board kept its old file, the last dialog recorded would still
    // be the one for Open.
    fakes.fileDialogs.answer = folder.path("refilled.kelvar");
    onCommand(shell, IDM_SAVE);
    EXPECT_EQ(fakes.fileDialogs.asked.back(), SaveDialog) << "the refilled board belongs to no file";
    EXPECT_FALSE(savedAt(folder.path("refilled.kelvar")).seed.has_value());
}

TEST_F(GameCommands, ARefusedFileIsShownWithItsLineAndChangesNothing)
{
    // The board gets a file first, so that a failed open has a title and a path it could wrongly
    // change.
    fakes.fileDialogs.answer = folder.path("kept.kelvar");
    onCommand(shell, IDM_SAVE_AS);
    const SavedGame before = gameOf(shell.app);

    std::vector<std::string> lines = playedGameLines();
    lines[11] = ".L . . .";
    const std::string refused = folder.path("refused.kelvar");
    TestFolder::write(refused, joined(lines));
    fakes.fileDialogs.answer = refused;
    onCommand(shell, IDM_OPEN);
    fakes.fileDialogs.answer = folder.path("missing.kelvar");
    onCommand(shell, IDM_OPEN);
    // A file that is read but refused is reported by line alone, while one that cannot be opened
    // is named with its path and the system's reason.
    EXPECT_EQ(fakes.messageBoxes.shown,
              (std::vector<ShownMessage>{
                  {"Line 12: a locked cell has no value", "Error", MessageIcon::Error},
                  {"Failed to open the file!\n" + folder.path("missing.kelvar") + ": " + NoSuchFile, "Error",
                   MessageIcon::Error}}));
    EXPECT_EQ(gameOf(shell.app), before);
    EXPECT_EQ(fakes.window.title, "Kelvar - kept.kelvar");
    EXPECT_TRUE(fakes.window.clientInvalidations.empty());
    EXPECT_EQ(fakes.fileDialogs.recentFiles.size(), 1u) << "a file not read is no recent file";
}

// Open over the faults that a save meets: a read-only file opens; a folder, a missing folder, a
// device and a dangling link are named with the reason, and the game in play stays.
TEST_F(GameCommands, OpenNamesWhatIsNoGameFileAndKeepsTheGameInPlay)
{
    fakes.fileDialogs.answer = folder.path("kept.kelvar");
    onCommand(shell, IDM_SAVE_AS);
    const SavedGame before = gameOf(shell.app);
    const std::string readOnly = playedFile();
    // Write permission is taken away only after the game has been written.
    fs::permissions(readOnly, fs::perms(0444));
    fs::create_directory(folder.path("folder"));
#if !defined(_WIN32)
    // The link points at a name that does not exist, so opening it must give the same reason as a
    // missing file.
    fs::create_symlink("gone.kelvar", folder.path("dangling.kelvar"));
#endif
    // A missing folder on the way to the file has its own reason, distinct from a missing file's.
    // Windows has the NUL device as its last case and the other systems the dangling link.
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {folder.path("folder"), "is a folder"},
        {folder.path("missing/g.kelvar"), NoSuchFolder},
#if defined(_WIN32)
        {"NUL", "not a regular file"},
#else
        {folder.path("dangling.kelvar"), NoSuchFile},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The boxes are cleared for each case, so that the comparison sees only the one it caused.
        fakes.messageBoxes.shown.clear();
        fakes.fileDialogs.answer = c.path;
        onCommand(shell, IDM_OPEN);
        EXPECT_EQ(fakes.messageBoxes.shown,
                  (std::vector<ShownMessage>{{"Failed to open the file!\n" + c.path + ": " + c.reason,
                                              "Error", MessageIcon::Error}}));
        EXPECT_EQ(gameOf(shell.app), before);
        EXPECT_EQ(fakes.window.title, "Kelvar - kept.kelvar");
    }
    fakes.messageBoxes.shown.clear();
    // The read-only file comes last, because this open succeeds and replaces the game and the
    // title that every case above compares with.
    fakes.fileDialogs.answer = readOnly;
    onCommand(shell, IDM_OPEN);
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
    EXPECT_EQ(fakes.window.title, "Kelvar - played.kelvar");
    // Write permission is added back because Windows does not delete a read-only file, and the
    // folder has to be removed after the test.
    fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
}

// The box says what the tool says, under the program's own first line, and the old file stays.
TEST_F(GameCommands, AFailedSaveNamesTheFileAndTheReasonAndKeepsTheOldFileAndTheTitle)
{
    const std::vector<FailingTarget> targets = failingTargets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const FailingTarget& c = targets[i];
        SCOPED_TRACE(c.name);
        // Every case has a numbered folder to itself, so what one target leaves behind cannot
        // affect the next.
        const fs::path caseFolder = folder.path(("case" + std::to_string(i)).c_str());
        fs::create_directory(caseFolder);
        std::string reason;
        // The helper calls back with the path to save to and hands on the text returned. It also
        // fills in the reason that the box is expected to give.
        const FailedSave saved = saveToFailingTarget(
            c, caseFolder,
            [&](const std::string& path) {
                fakes.messageBoxes.shown.clear();
                fakes.fileDialogs.answer = path;
                onCommand(shell, IDM_SAVE_AS);
                const std::string box =
                    fakes.messageBoxes.shown.empty() ? "no box" : fakes.messageBoxes.shown[0].text;
                // The box, the title and whether the board now has a file go into one string, so a
                // single comparison covers all three. The expected ending "Kelvar" allows neither
                // a file name nor "with a file".
                return box + " | " + fakes.window.title + (shell.game.path ? " with a file" : "");
            },
            reason);
        // On a full disk the file opens and the writing fails, so that one case has the other
        // first line.
        const std::string summary =
            c.kind == FailingTarget::FullDisk ? "Failed to write the game!" : "Failed to open the file!";
        EXPECT_EQ(saved.answer,
                  (FileFailure{summary, (caseFolder / c.target).string(), reason}.boxText()) + " | Kelvar");
        EXPECT_TRUE(saved.folderKept);
    }
    EXPECT_TRUE(fakes.fileDialogs.recentFiles.empty()) << "a file not written is no recent file";
}

#if !defined(_WIN32)
// The one target of the table that is written: the link stays and the file it names is made.
TEST_F(GameCommands, SaveThroughADanglingLinkMakesTheFileItNames)
{
    // The link's target is a relative name, which the system resolves in the link's own folder.
    const fs::path link = folder.path("link.kelvar");
    fs::create_symlink("made.kelvar", link);
    fakes.fileDialogs.answer = link.string();
    onCommand(shell, IDM_SAVE_AS);
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
    EXPECT_EQ(fs::read_symlink(link), "made.kelvar");
    SavedGame expected = gameOf(shell.app);
    // The clock has not moved since the game started, so no time has been played. The title below
    // names the link that the player chose, not the file behind it.
    expected.timePlayed = 0;
    expected.seed = 42;
    EXPECT_EQ(savedAt(folder.path("made.kelvar")), expected);
    EXPECT_EQ(fakes.window.title, "Kelvar - link.kelvar");
}
#endif

TEST_F(GameCommands, ANewPuzzleOrATemplateMakesTheTitlePlainAgainACancelledOneDoesNot)
{
    TestFolder::write(folder.path("t.txt"), "2 3 0 X\n000\n000\n");
    TestFolder::write(folder.path("bad.txt"), "not a template\n");
    // An absent file makes the template dialog a cancelled one, and newDialogOk matters only to
    // the New cases.
    const struct {
        const char* name;
        CommandId command;
        std::optional<std::string> file;
        bool newDialogOk;
        std::string title;
    } cases[] = {
        {"New ended with OK", IDM_NEW, std::nullopt, true, "Kelvar"},
        {"New cancelled", IDM_NEW, std::nullopt, false, "Kelvar - g.kelvar"},
        {"template", IDM_NEW_FROM_TEMPLATE, folder.path("t.txt"), false, "Kelvar"},
        {"refused template", IDM_NEW_FROM_TEMPLATE, folder.path("bad.txt"), false, "Kelvar - g.kelvar"},
        {"Fill Again", IDM_FILL_AGAIN, std::nullopt, false, "Kelvar"},
    };
    fakes.settings.key = smallBoardSettings(4, 5);
    for (const auto& c : cases) {
        // Every case starts from a board that has a file, so both losing it and keeping it can be
        // seen.
        fakes.fileDialogs.answer = folder.path("g.kelvar");
        onCommand(shell, IDM_SAVE_AS);
        ASSERT_EQ(fakes.window.title, "Kelvar - g.kelvar");
        // Only New opens a dialog that needs a script. One pushed for another command would be
        // left over for a later case.
        if (c.command == IDM_NEW)
            fakes.dialogs.scripts.push_back(
                {{DialogStep::press(c.newDialogOk ? OkButton : CancelButton)}, {}});
        // The answer must change after the Save As above, which needs the game's path, and before
        // the command, which may need the template's.
        fakes.fileDialogs.answer = c.file;
        onCommand(shell, c.command);
        EXPECT_EQ(fakes.window.title, c.title) << c.name;
        // The title and the path must agree: a plain title with a path left behind would let the
        // next Save overwrite the old file without asking.
        EXPECT_EQ(shell.game.path.has_value(), c.title != "Kelvar") << c.name;
    }
}

TEST_F(GameCommands, AGeneratedPuzzleIsSavedWithTheSeedOfItsRun)
{
    fakes.settings.key = smallBoardSettings(4, 5);
    // The generating run takes its seed from the clock, so setting the clock makes the saved seed
    // known.
    fakes.clock.now = 777;
    fakes.dialogs.scripts.push_back({{DialogStep::press(OkButton)}, {}});
    onCommand(shell, IDM_NEW);
    fakes.fileDialogs.answer = folder.path("new.kelvar");
    onCommand(shell, IDM_SAVE);
    EXPECT_EQ(savedAt(folder.path("new.kelvar")).seed, 777u);
}

// The file names the level its puzzle was made at; a refill after Open is made at the level set now.
TEST_F(GameCommands, APuzzleKeepsItsDifficultyInTheFileAndARefillTakesTheLevelSetNow)
{
    // The stored 2 is read as Easy, which the assertion below confirms before anything is saved.
    fakes.settings.key = dwords({{"Row Count", 6}, {"Column Count", 6}, {"Difficulty", 2}});
    fakes.dialogs.scripts.push_back({{DialogStep::press(OkButton)}, {}});
    onCommand(shell, IDM_NEW);
    ASSERT_EQ(shell.app.puzzleLevel, PuzzleLevel::Easy);
    fakes.fileDialogs.answer = folder.path("easy.kelvar");
    onCommand(shell, IDM_SAVE);
    const SavedGame easy = savedAt(folder.path("easy.kelvar"));
    EXPECT_EQ(easy.difficulty, std::optional(PuzzleLevel::Easy));
    EXPECT_EQ(easy.seed, shell.game.seed);

    // The file's level must differ from the one set next, or the test could not tell which of them
    // the refill used.
    ASSERT_EQ(playedGame().difficulty, std::optional(PuzzleLevel::Easy));
    shell.settings.level = PuzzleLevel::Any;
    fakes.fileDialogs.answer = playedFile();
    onCommand(shell, IDM_OPEN);
    EXPECT_EQ(shell.app.puzzleLevel, PuzzleLevel::Any);
    onCommand(shell, IDM_FILL_AGAIN);
    fakes.fileDialogs.answer = folder.path("refilled.kelvar");
    onCommand(shell, IDM_SAVE);
    // The level Any is saved as no difficulty at all, so the Easy of the opened file must be gone.
    EXPECT_EQ(savedAt(folder.path("refilled.kelvar")).difficulty, std::nullopt);
}

// The star follows the game's bytes, not a count of changes: an undo back to the file takes it
// away, and the time going on never brings it.
TEST_F(GameCommands, TheTitleIsStarredWhileTheGameDiffersFromItsFile)
{
    onCommand(shell, IDM_VALUE_5);
    EXPECT_EQ(fakes.window.title, "Kelvar") << "a game never saved";

    const std::string path = folder.path("mine.kelvar");
    fakes.fileDialogs.answer = path;
    onCommand(shell, IDM_SAVE);
    EXPECT_EQ(fakes.window.title, "Kelvar - mine.kelvar");
    fakes.clock.now += 60000;
    // The cell already holds 5, so the command leaves the game as it was while a minute has
    // passed. A star here would mean that the time is compared too.
    onCommand(shell, IDM_VALUE_5);
    EXPECT_EQ(fakes.window.title, "Kelvar - mine.kelvar") << "only the time changed";

    onCommand(shell, IDM_VALUE_6);
    EXPECT_EQ(fakes.window.title, "Kelvar - mine.kelvar *");
    // The undo returns the cell from 6 to the saved 5, and the star must go although more commands
    // have been run.
    onCommand(shell, IDM_UNDO);
    EXPECT_EQ(fakes.window.title, "Kelvar - mine.kelvar") << "back to what the file holds";
    // The redo brings the 6 back and the lock adds a second difference. The save after them makes
    // this state the one that later changes are compared with.
    onCommand(shell, IDM_REDO);
    onCommand(shell, IDM_LOCK);
    EXPECT_EQ(fakes.window.title, "Kelvar - mine.kelvar *");
    onCommand(shell, IDM_SAVE);
    EXPECT_EQ(fakes.window.title, "Kelvar - mine.kelvar");
    EXPECT_EQ(savedAt(path).cellAt(1, 2).value, 6);

    onCommand(shell, IDM_CLEAR);
    fakes.fileDialogs.answer = playedFile();
    onCommand(shell, IDM_OPEN);
    EXPECT_EQ(fakes.window.title, "Kelvar - played.kelvar") << "an opened game is its file";
    onCommand(shell, IDM_FILL_AGAIN);
    EXPECT_EQ(fakes.window.title, "Kelvar") << "a new puzzle has no file";
    // Without a file there is nothing to differ from, so an entry brings no star.
    onCommand(shell, IDM_VALUE_5);
    EXPECT_EQ(fakes.window.title, "Kelvar");
}

TEST_F(GameCommands, RestartClearsEveryEntryLockAndMarkAsOneStepAndKeepsThePuzzleAndTheFile)
{
    fakes.fileDialogs.answer = playedFile();
    fakes.clock.now = 5000;
    onCommand(shell, IDM_OPEN);
    // This is taken before the check, so it holds no cue, and it serves below both for the restart
    // and for its undo.
    const SavedGame opened = gameOf(shell.app);
    onCommand(shell, IDM_CHECK_ENTRIES); // a cue on the wrong 1
    // The count shows whether the restart clears the cells in place or builds a new board.
    const std::uint32_t builtBefore = shell.app.boardsBuilt;

    fakes.clock.now = 9000;
    onCommand(shell, IDM_RESTART_PUZZLE);
    // Each digit cell keeps only its answer, the other fields taking their defaults. The sums, the
    // pattern and the active cell stay as opened.
    SavedGame expected = opened;
    for (SavedCell& cell : expected.cells)
        if (cell.digitCell)
            cell = SavedCell{true, cell.answer};
    EXPECT_EQ(gameOf(shell.app), expected);
    for (const std::vector<BoardCell>& row : shell.app.currentBoard->cellRows)
        for (const BoardCell& cell : row)
            EXPECT_EQ(cell.flags & ~std::uint32_t{CellActive}, 0u)
                << "no lock, error or cue at " << cell.pos.row << "," << cell.pos.column;
    EXPECT_EQ(shell.app.boardsBuilt, builtBefore) << "the same board";
    EXPECT_EQ(fakes.window.title, "Kelvar - played.kelvar *");

    fakes.clock.now = 12000;
    onCommand(shell, IDM_SAVE);
    // 12000 - 9000 gives 3000: the restart drops the 65000 ms from the file as well as the time
    // since the open.
    EXPECT_EQ(savedAt(*fakes.fileDialogs.answer).timePlayed, 3000u) << "the time from 0 at the restart";
    EXPECT_EQ(fakes.fileDialogs.asked.size(), 1u) << "saved to its file without asking";

    // The save in between must not empty the history, or the restart could no longer be undone.
    onCommand(shell, IDM_UNDO);
    SavedGame undone = gameOf(shell.app);
    // The active cell is left out of the comparison, as an undo may move it. The check after the
    // redo compares only the cells for the same reason.
    undone.active = opened.active;
    EXPECT_EQ(undone, opened) << "one undo brings every entry back";
    EXPECT_FALSE(shell.history.canUndo());
    onCommand(shell, IDM_REDO);
    EXPECT_EQ(gameOf(shell.app).cells, expected.cells);
}

TEST_F(GameCommands, SaveCommandsWithoutAPuzzleDoNothing)
{
    // The fixture's shell already has a game in play, so this test needs a state of its own
    // without a board.
    ShellFakes empty;
    ShellState fresh(empty.services);
    // With an answer ready, a Save that went ahead would leave a file in the folder, which the
    // last check would find.
    empty.fileDialogs.answer = folder.path("g.kelvar");
    onCommand(fresh, IDM_SAVE);
    onCommand(fresh, IDM_SAVE_AS);
    EXPECT_TRUE(empty.fileDialogs.asked.empty());
    EXPECT_TRUE(folderContents(folder.path("")).empty());
}

} // namespace
} // namespace kelvar
