// The puzzle-code commands over the fakes: the code copied (seeded, or long after Fill Again and
// templates), the same board from a code entered in another shell at every level, bad codes named
// with nothing changed, and the daily puzzle against the tool's own output for fixed dates.
#include "shell/PuzzleCodeCommands.h"

#include "DailyGoldens.h"
#include "game/GameBoard.h"
#include "game/GamePuzzle.h"
#include "generation/SolutionText.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/Startup.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kelvar {
namespace {

// The board's puzzle without the player's entries.
SavedGame puzzleOn(const ShellState& shell)
{
    // Going through the solution and back gives an unplayed game, so two shells can be compared by
    // puzzle alone even when one of them has been played on.
    return newGame(solutionOf(gameOf(shell.app)));
}

class PuzzleCodes : public ShellTest {
protected:
    // A New run of settings from seed, through the dialog.
    void makeNewPuzzle(const SettingsValues& settings, std::uint32_t seed)
    {
        // Settings and clock must be set and the script queued before the command is sent, because
        // onCommand runs the whole dialog before it returns.
        fakes.settings.key = settings;
        fakes.clock.now = seed;
        fakes.dialogs.scripts.push_back({{DialogStep::press(OkButton)}, {}});
        onCommand(shell, IDM_NEW);
        // A failed ASSERT leaves only this helper; the calling test carries on with whatever board
        // is in play.
        ASSERT_EQ(fakes.dialogs.runs.back().result, DialogOk);
    }
    std::string copiedCode()
    {
        onCommand(shell, IDM_COPY_PUZZLE_CODE);
        // Gives the newest clipboard text, whichever command put it there, and an empty string
        // when nothing has been copied, since back() on an empty vector is undefined.
        return fakes.clipboard.texts.empty() ? std::string() : fakes.clipboard.texts.back();
    }
};

// Another program: a fresh shell over fakes of its own, with a puzzle already in play.
struct OtherShell {
    // The puzzle in play gives refused codes a board that must survive them, and the status bar is
    // there for the tests that read its text.
    OtherShell()
    {
        putPuzzleInPlay(shell);
        createStatusBar(shell, "Ready", 1);
    }

    // Enters code in the dialog and presses OK; false when the dialog did not end with a puzzle.
    bool enter(const std::string& code)
    {
        // The last step matters only for a refused code: the dialog then stays open after OK and
        // needs Cancel to end. An accepted code ends it at OK, so the result alone tells the two
        // apart.
        fakes.dialogs.scripts.push_back({{DialogStep::type(IDC_PUZZLE_CODE, code),
                                          DialogStep::press(OkButton), DialogStep::press(CancelButton)},
                                         {}});
        onCommand(shell, IDM_ENTER_PUZZLE_CODE);
        return fakes.dialogs.runs.back().result == DialogOk;
    }

    // Must stay declared before shell: members are initialised in order of declaration, and shell
    // is built from fakes.services.
    ShellFakes fakes;
    ShellState shell{fakes.services};
};

TEST_F(PuzzleCodes, ASeededPuzzleCopiesItsSettingsAndTheSeedThatMadeIt)
{
    SettingsValues settings =
        dwords({{"Row Count", 5}, {"Column Count", 7}, {"Ratio", 60}, {"Max Field Size", 5}});
    makeNewPuzzle(settings, 4711);
    // The first parts follow the settings above: 5 rows by 7 columns, ratio 60, longest field 5.
    // The seed is read back from the shell instead of being written as 4711, because the fake
    // clock moves on with its readings.
    EXPECT_EQ(copiedCode(), "K1-5x7-A-60-2-5-1-0-" + std::to_string(*shell.game.seed));
    EXPECT_EQ(fakes.clipboard.texts.size(), 1u);
}

TEST_F(PuzzleCodes, FillAgainAndTemplatesCopyTheLongFormOfTheBoardOnScreen)
{
    putPuzzleInPlay(shell); // as a template leaves it
    // A filled game in the reading shows that the code carries the board itself, so it can be
    // compared without generating anything.
    const CodeReading fromTemplate = readPuzzleCode(copiedCode());
    ASSERT_TRUE(fromTemplate.game) << fromTemplate.error;
    EXPECT_EQ(*fromTemplate.game, puzzleOn(shell));

    makeNewPuzzle(smallBoardSettings(6, 6), 9);
    // The puzzle starts out seeded, but after the refill its seed no longer describes the board,
    // so the code copied next has to hold the cells.
    onCommand(shell, IDM_FILL_AGAIN);
    const CodeReading refilled = readPuzzleCode(copiedCode());
    ASSERT_TRUE(refilled.game) << refilled.error;
    EXPECT_EQ(*refilled.game, puzzleOn(shell));
}

TEST_F(PuzzleCodes, CopyLinkIsThePagesAddressWithTheCodeAndNothingElsewhere)
{
    makeNewPuzzle(smallBoardSettings(5, 5), 3);
    onCommand(shell, IDM_COPY_LINK);
    // With no page address set, the command copies nothing. This must be checked before
    // copiedCode() below puts a text on the clipboard.
    EXPECT_TRUE(fakes.clipboard.texts.empty());
    const std::string code = copiedCode();
    shell.pageAddress = "https://example.org/kelvar/index.html";
    onCommand(shell, IDM_COPY_LINK);
    EXPECT_EQ(fakes.clipboard.texts.back(), "https://example.org/kelvar/index.html#" + code);
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one PuzzleCodes already has.
class CodeRoundTrip : public PuzzleCodes, public testing::WithParamInterface<int> {};

TEST_P(CodeRoundTrip, TheCopiedCodeGivesTheSameBoardInAnotherShellSeededAndLong)
{
    SettingsValues settings = smallBoardSettings(8, 8);
    settings["Difficulty"] = static_cast<std::uint32_t>(GetParam());
    makeNewPuzzle(settings, 3);
    OtherShell other;
    ASSERT_TRUE(other.enter(copiedCode()));
    EXPECT_EQ(puzzleOn(other.shell), puzzleOn(shell));
    EXPECT_EQ(other.shell.game.difficulty, shell.game.difficulty);
    // Played there as New plays it: a fresh history and the same code again.
    EXPECT_EQ(other.shell.historyBoard, other.shell.app.boardsBuilt);
    EXPECT_TRUE(other.fakes.window.clientInvalidations.back());
    onCommand(other.shell, IDM_COPY_PUZZLE_CODE);
    EXPECT_EQ(other.fakes.clipboard.texts.back(), fakes.clipboard.texts.back());

    // The same two shells now go through the long form: the refilled board has to replace the one
    // the other shell got from the seeded code.
    onCommand(shell, IDM_FILL_AGAIN);
    ASSERT_TRUE(other.enter(copiedCode()));
    EXPECT_EQ(puzzleOn(other.shell), puzzleOn(shell));
}

// Range leaves out its end, so the levels run from 0 to LevelCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryLevel, CodeRoundTrip, testing::Range(0, LevelCount));

struct BadCode {
    const char* name;
    std::string code;
    std::string error;
};

class BadCodes : public testing::TestWithParam<BadCode> {};

TEST_P(BadCodes, AreNamedInABoxAndChangeNothing)
{
    OtherShell other;
    // The whole game is kept here, not puzzleOn(), so a change to the player's entries would show
    // as well.
    const SavedGame before = gameOf(other.shell.app);
    EXPECT_FALSE(other.enter(GetParam().code));
    ASSERT_EQ(other.fakes.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(other.fakes.messageBoxes.shown[0],
              (ShownMessage{GetParam().error, "Error", MessageIcon::Error}));
    EXPECT_EQ(gameOf(other.shell.app), before);
    EXPECT_TRUE(other.fakes.window.clientInvalidations.empty());
}

// A long code with its check changed to match cells that no longer fit, and one whose last cell
// is damaged.
std::string damagedLongCode()
{
    // Counted from 0, character 12 is the 9 in "zG09", within the fourth of the five parts, and it
    // becomes A. The choice between A and B guarantees a change whatever stands there. Part count,
    // size and level stay valid, so reading gets as far as the check.
    std::string code = "K1-6x6-A-zG09E02dlI2V4WuCW24i-0.sEy2";
    code[12] = code[12] == 'A' ? 'B' : 'A';
    return code;
}

// Each code breaks one rule, several of them just past a limit: 26 rows where 25 is the most,
// ratio 0 where 1 is the least, and seed 4294967296, one more than 32 bits hold. PartMissing has
// eight parts because its seed is left off.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCodes,
    testing::Values(
        BadCode{"Empty", "", "not a Kelvar puzzle code"},
        BadCode{"LowerCaseK", "k1-8x8-M-50-2-9-1-0-2", "not a Kelvar puzzle code"},
        BadCode{"OtherVersion", "K2-8x8-M-50-2-9-1-0-2", std::string(OtherVersionCode)},
        BadCode{"PartMissing", "K1-8x8-M-50-2-9-1-0", "a code has 9 parts, or 5 in its long form, not 8"},
        BadCode{"TooLarge", "K1-26x8-M-50-2-9-1-0-2",
                "the size must be ROWSxCOLUMNS from 2x2 to 25x25, not '26x8'"},
        BadCode{"LevelLetter", "K1-8x8-m-50-2-9-1-0-2", "the level must be A, U, E, M or H, not 'm'"},
        BadCode{"Ratio", "K1-8x8-M-0-2-9-1-0-2", "the ratio must be from 1 to 99, not '0'"},
        BadCode{"FieldsCrossed", "K1-8x8-M-50-5-4-1-0-2",
                "the shortest field must not be longer than the longest"},
        BadCode{"Seed", "K1-8x8-M-50-2-9-1-0-4294967296",
                "the seed must be from 0 to 4294967295, not '4294967296'"},
        BadCode{"Damaged", damagedLongCode(), "the code is damaged: its check does not match"}),
    CaseName{});

TEST_F(PuzzleCodes, ASeedWhoseLayoutHasNoPuzzleOfTheLevelIsRefusedAsNewRefusesIt)
{
    OtherShell other;
    const SavedGame before = gameOf(other.shell.app);
    // 3 x 3 boards have no hard puzzle.
    EXPECT_FALSE(other.enter("K1-3x3-H-50-2-9-1-0-1"));
    ASSERT_EQ(other.fakes.messageBoxes.shown.size(), 1u);
    // This code is well formed, so the refusal comes from generation; the text is the resource
    // string that ShellFakes supplies.
    EXPECT_EQ(other.fakes.messageBoxes.shown[0].text, "No puzzle of this difficulty fits these settings");
    EXPECT_EQ(gameOf(other.shell.app), before);
}

TEST_F(PuzzleCodes, CancelStopsAStalledRunAndTheDialogStays)
{
    OtherShell other;
    const SavedGame before = gameOf(other.shell.app);
    // The Cancel at pump 3 arrives while the run is going and only stops it. The dialog is then
    // idle again, and the Cancel left in the first list closes it. A pump count of 3 shows that
    // the run went no further.
    other.fakes.dialogs.scripts.push_back({{DialogStep::type(IDC_PUZZLE_CODE, "K1-25x25-A-80-2-2-1-0-2000"),
                                            DialogStep::press(OkButton), DialogStep::press(CancelButton)},
                                           {{3, {DialogStep::press(CancelButton)}}}});
    onCommand(other.shell, IDM_ENTER_PUZZLE_CODE);
    const DialogRun& run = other.fakes.dialogs.runs.back();
    EXPECT_EQ(run.pumps, 3);
    EXPECT_EQ(run.result, DialogCancel);
    EXPECT_TRUE(run.enabled.at(IDC_PUZZLE_CODE)) << "the entry is given back after the stop";
    EXPECT_EQ(gameOf(other.shell.app), before);
}

struct DailyCase {
    const char* name;
    LocalDate date;
    const char* golden;
};

class DailyPuzzle : public testing::TestWithParam<DailyCase> {};

TEST_P(DailyPuzzle, IsTheToolsPuzzleOfTheDateWithItsLineOnTheStatusBar)
{
    OtherShell other;
    other.fakes.calendar.date = GetParam().date;
    onCommand(other.shell, IDM_DAILY_PUZZLE);
    const std::string golden = GetParam().golden;
    // The ten characters from position 6 are the date as the tool writes it, and the status line
    // must repeat them exactly.
    const std::string date = golden.substr(6, 10);
    EXPECT_NE(golden.find(solutionText(solutionOf(gameOf(other.shell.app)))), std::string::npos);
    EXPECT_EQ(other.fakes.statusBar.text(), "Daily puzzle " + date);
    onCommand(other.shell, IDM_COPY_PUZZLE_CODE);
    // The leading "code " and the closing line break make the whole line match; without the break,
    // a code cut short at its end would still be found.
    EXPECT_NE(golden.find("code " + other.fakes.clipboard.texts.back() + "\n"), std::string::npos);
    EXPECT_TRUE(other.fakes.window.clientInvalidations.back());
    EXPECT_EQ(other.shell.historyBoard, other.shell.app.boardsBuilt);

    // The line gives way at the first change, as a hint's does.
    onKeyDown(other.shell, Key::Digit1);
    EXPECT_NE(other.fakes.statusBar.text(), "Daily puzzle " + date);
}

// Dates and goldens are paired by index, so the order of dailyGoldens matters here.
INSTANTIATE_TEST_SUITE_P(FixedDates, DailyPuzzle,
                         testing::Values(DailyCase{"Monday", {2027, 1, 4}, dailyGoldens[0]},
                                         DailyCase{"SundayAfterARestart", {2027, 1, 10}, dailyGoldens[1]}),
                         CaseName{});

TEST_F(PuzzleCodes, ACodeGivenAtStartIsPlayedInsteadOfTheNewPuzzleDialog)
{
    // With no board or layout at the start, the puzzle seen in the loop can only come from the
    // start code.
    shell.app.currentBoard.reset();
    shell.app.currentLayout.reset();
    shell.startCode = "K1-10x10-E-50-2-9-1-0-20270104";
    std::string code;
    // Read inside the message loop, while the program is still playing the puzzle.
    fakes.program.whileRunning = [&] { code = puzzleCodeOf(shell); };
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), 0);
    ASSERT_EQ(fakes.dialogs.runs.size(), 1u);
    // The start code goes through the Enter dialog, and the single run shows that the New-puzzle
    // dialog never opened.
    EXPECT_EQ(fakes.dialogs.runs[0].id, IDD_ENTER_PUZZLE_CODE);
    EXPECT_EQ(code, "K1-10x10-E-50-2-9-1-0-20270104");
}

TEST_F(PuzzleCodes, ABadCodeAtStartIsNamedThenTheNewPuzzleDialogRuns)
{
    shell.startCode = "K9-10x10-E-50-2-9-1-0-1";
    // The Enter dialog is cancelled after the box, then the New-puzzle dialog makes the puzzle.
    fakes.dialogs.scripts.push_back({{DialogStep::press(CancelButton)}, {}});
    fakes.settings.key = smallBoardSettings(5, 5);
    // Starts at 0 so that the check at the end fails if the loop's callback never runs.
    int rows = 0;
    fakes.program.whileRunning = [&] { rows = shell.app.currentBoard->rowCount; };
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), 0);
    ASSERT_EQ(fakes.dialogs.runs.size(), 2u);
    EXPECT_EQ(fakes.dialogs.runs[1].id, IDD_NEW_PUZZLE);
    ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(fakes.messageBoxes.shown[0].text, OtherVersionCode);
    // A row setting of 5 gives a board whose rowCount is 6, so the board in play was made from the
    // settings stored above.
    EXPECT_EQ(rows, 6);
}

} // namespace
} // namespace kelvar
