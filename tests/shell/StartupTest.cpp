// The program from start to end over recording services: every step in order, the exit codes,
// the switches read at the start and written at the end, and the one fit when the window shows.
#include "shell/Startup.h"

#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

using Calls = std::vector<std::string>;

using Startup = ShellTest;

// Creating the window is the first step, so when it fails no key has been opened and no dialog
// run. This end gives 0, unlike a failed or cancelled first dialog, which gives -1.
TEST_F(Startup, NoMainWindowEndsWithZeroBeforeAnythingElse)
{
    fakes.program.failCreateWindow = true;
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), 0);
    EXPECT_EQ(fakes.log.calls, Calls{"create window"});
}

// With no key stored and no dialog script set, the run must still reach the message loop with a
// board. The expected log is compared whole, so an added, dropped or reordered call fails the
// test.
TEST_F(Startup, FirstRunWithoutAKeyGeneratesShowsRunsAndSavesEverything)
{
    fakes.program.whileRunning = [this] {
        EXPECT_NE(shell.app.currentBoard, nullptr);
        EXPECT_TRUE(fakes.window.shown);
        const Rect& board = shell.app.currentBoard->boardRect;
        // The client area is as wide as the board and as high as the board plus the status bar, so
        // the fit must already have happened when the loop starts.
        EXPECT_EQ(fakes.window.clientSize(),
                  (Size{board.width(), board.height() + fakes.statusBar.barHeight}));
        EXPECT_EQ(fakes.statusBar.text(), "Ready");
    };
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), 0);

    // The seven generation settings are written between one pair of create and close, while the
    // dialog's work is being finished and before the status bar exists.
    const Calls save = {"create key",         "set Ratio",      "set Min Field Size",
                        "set Max Field Size", "set Row Count",  "set Column Count",
                        "set No Lakes",       "set Difficulty", "close key"};
    Calls expected = {"create window", "open key", "dialog 1000", "open key"};
    expected.insert(expected.end(), save.begin(), save.end());
    // The two switches get a create and close pair of their own after the message loop, so that
    // they hold what the user left them at.
    expected.insert(expected.end(), {"create status bar", "show window", "message loop", "create key",
                                     "set Track Mouse", "set Auto Lock", "close key"});
    EXPECT_EQ(fakes.log.calls, expected);

    // The map is compared as a whole: an item left out or marked by mistake fails too. The loop
    // relies on the zoom ids following one another from IDM_ZOOM_100 to IDM_ZOOM_400.
    std::map<CommandId, MenuItemState> marks{
        {IDM_TRACK_MOUSE, {}}, {IDM_AUTO_LOCK, {}}, {IDM_FIT_TO_WINDOW, {}}};
    for (CommandId size = IDM_ZOOM_100; size <= IDM_ZOOM_400; ++size)
        marks[size] = {size == IDM_ZOOM_100, false};
    EXPECT_EQ(fakes.settingsMenu.items, marks) << "without a key both switches start off, at 100 %";
    // Seven generation settings and two switches make the nine values.
    EXPECT_EQ(fakes.settings.key->size(), 9u);
    EXPECT_EQ(fakes.settings.dword("Difficulty"), 0u);
    EXPECT_EQ(fakes.settings.dword("Track Mouse"), 0u);
    EXPECT_EQ(fakes.settings.dword("Auto Lock"), 0u);
    EXPECT_EQ(shell.app.currentBoard, nullptr) << "released at the end";
}

// One stored key and the switches it must lead to. CaseName puts name into the test's name, so it
// must be unique and made of letters and digits.
struct StoredSwitches {
    const char* name;
    SettingsValues key;
    bool trackMouse;
    bool autoLock;
};

// Found by GoogleTest through the type's namespace, so a failure shows the case's name instead of
// the raw bytes of the struct.
void PrintTo(const StoredSwitches& s, std::ostream* out)
{
    *out << s.name;
}

class SwitchesAtStart : public Startup, public testing::WithParamInterface<StoredSwitches> {};

TEST_P(SwitchesAtStart, SetTheFlagsAndCheckMarksAndAreWrittenBackAsTheyStand)
{
    // merge adds just the names the key lacks, so the board size comes in without touching a
    // stored switch, and a switch missing from the case stays missing.
    fakes.settings.key = GetParam().key;
    fakes.settings.key->merge(smallBoardSettings(4, 4));
    AppFlags running = 0;
    fakes.program.whileRunning = [&] { running = shell.app.appFlags; };
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), 0);

    EXPECT_EQ(bool(running & TrackMouse), GetParam().trackMouse);
    EXPECT_EQ(bool(running & AutoLock), GetParam().autoLock);
    EXPECT_EQ(fakes.settingsMenu.isItemChecked(IDM_TRACK_MOUSE), GetParam().trackMouse);
    EXPECT_EQ(fakes.settingsMenu.isItemChecked(IDM_AUTO_LOCK), GetParam().autoLock);
    // The flag is written back, not the number that was read: a stored 49 turns the switch on and
    // returns as 1.
    EXPECT_EQ(fakes.settings.dword("Track Mouse"), GetParam().trackMouse ? 1u : 0u);
    EXPECT_EQ(fakes.settings.dword("Auto Lock"), GetParam().autoLock ? 1u : 0u);
}

// The first case is a key that exists but holds neither switch, which turns both on. Having no key
// at all, as in the first run above, leaves both off.
INSTANTIATE_TEST_SUITE_P(
    Keys, SwitchesAtStart,
    testing::Values(StoredSwitches{"KeyWithoutEitherTurnsBothOn", {}, true, true},
                    StoredSwitches{"KeyWithoutTrackMouse", dwords({{"Auto Lock", 0}}), true, false},
                    StoredSwitches{"BothStored", dwords({{"Track Mouse", 0}, {"Auto Lock", 1}}), false, true},
                    StoredSwitches{"AnyNonzeroIsOn", dwords({{"Track Mouse", 49}, {"Auto Lock", 0}}), true,
                                   false}),
    CaseName());

// The key names no switch, so both start on. The command turns Track Mouse off, giving 0 at the
// end, while the untouched Auto Lock is written as 1.
TEST_F(Startup, SwitchesToggledWhileRunningAreWrittenAtTheEnd)
{
    fakes.settings.key = smallBoardSettings(4, 4);
    fakes.program.whileRunning = [this] { onCommand(shell, IDM_TRACK_MOUSE); };
    runProgram(shell, fakes.program.messageLoop());
    EXPECT_EQ(fakes.settings.dword("Track Mouse"), 0u);
    EXPECT_EQ(fakes.settings.dword("Auto Lock"), 1u);
}

// The stalling settings and seed keep the generation from finishing before Cancel is pressed. The
// switches were not in the key at the start, so finding them still absent shows that this way out
// skips the final write.
TEST_F(Startup, CancelledFirstDialogEndsWithMinusOneShowingAndWritingNoSwitch)
{
    fakes.settings.key = stallingSettings();
    fakes.clock.now = StallingSeeds[0];
    fakes.dialogs.scripts.push_back(
        {{DialogStep::press(CancelButton)}, {{3, {DialogStep::press(CancelButton)}}}});
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), -1);

    EXPECT_FALSE(fakes.window.shown);
    EXPECT_EQ(fakes.log.calls.back(), "close key") << "the last call saved the run's settings";
    EXPECT_EQ(countCalls(fakes.log, "message loop"), 0);
    EXPECT_EQ(countCalls(fakes.log, "create status bar"), 0);
    EXPECT_EQ(fakes.settings.dword("Track Mouse"), std::nullopt);
    EXPECT_EQ(fakes.settings.dword("Auto Lock"), std::nullopt);
}

// A dialog that could not be created ends the program just as a cancelled one does, before the
// window is shown.
TEST_F(Startup, DialogThatCannotBeMadeEndsWithMinusOne)
{
    fakes.dialogs.failCreate = true;
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), -1);
    EXPECT_FALSE(fakes.window.shown);
}

// 3 differs from both 0 and -1, so it can have come just from the message loop.
TEST_F(Startup, ExitCodeIsTheQuitMessages)
{
    fakes.settings.key = smallBoardSettings(4, 4);
    fakes.program.exitCode = 3;
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), 3);
}

// Neither failure stops the program. Without a bar the window fits the board alone, and the key
// stays absent because no save could create it. ran proves that the loop was entered; otherwise
// the check inside the callback could be skipped unnoticed.
TEST_F(Startup, NoStatusBarAndNoKeyAtTheEndAreIgnored)
{
    fakes.statusBar.failCreate = true;
    fakes.settings.failCreate = true;
    bool ran = false;
    fakes.program.whileRunning = [&] {
        ran = true;
        const Rect& board = shell.app.currentBoard->boardRect;
        EXPECT_EQ(fakes.window.clientSize(), (Size{board.width(), board.height()}));
    };
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), 0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(fakes.settings.key, std::nullopt);
}

// The parameter says whether showing the window sends a size message.
class FirstShow : public Startup, public testing::WithParamInterface<bool> {};

TEST_P(FirstShow, FitsTheWindowOnceWhetherOrNotASizeMessageComes)
{
    fakes.settings.key = smallBoardSettings(6, 8);
    const auto sendSize = [this] {
        const Size client = fakes.window.clientSize();
        onSize(shell, client.width, client.height);
    };
    if (GetParam())
        fakes.window.onShow = sendSize;
    // Set in both cases: the fit's own move sends a size message back into onSize. If that started
    // another fit, moves would hold more than one entry.
    fakes.window.onMove = sendSize;
    Rect frame;
    fakes.program.whileRunning = [&] { frame = fakes.window.frame; };
    runProgram(shell, fakes.program.messageLoop());

    ASSERT_EQ(fakes.window.moves.size(), 1u);
    EXPECT_EQ(frame.left, 100);
    EXPECT_EQ(frame.top, 50);
    // A 6 x 8 puzzle has one more row and column for the clues, so at 25 pixels a cell it is 9 *
    // 25 = 225 wide and 7 * 25 = 175 high, plus the bar.
    EXPECT_EQ(fakes.window.clientSize(), (Size{9 * 25, 7 * 25 + fakes.statusBar.barHeight}));
    EXPECT_EQ(shell.shellFlags & FitPending, 0);
}

INSTANTIATE_TEST_SUITE_P(SizeMessage, FirstShow, testing::Bool());

} // namespace
} // namespace kelvar
