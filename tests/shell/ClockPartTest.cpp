// Show Clock over a fake clock and fake timers: the part's text for every level and every way a
// board comes, the time going on only while the window is active and not minimized, the solved
// time, the bar exactly as before with it off, and the setting written only once used.
#include "shell/ClockPart.h"

#include "game/GameFile.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/GameCommands.h"
#include "shell/MainWindowHandlers.h"
#include "shell/PlayerSteps.h"
#include "shell/ShellTimers.h"
#include "shell/Startup.h"
#include "tests/game/GameTestFiles.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// A board without a level and one of level Any read alike, by size alone. Rows come before
// columns, which the uneven sizes pin down: 12 rows of 3 columns are "12 x 3".
TEST(LevelText, NamesTheLevelBeforeTheSizeButAny)
{
    const struct {
        std::optional<PuzzleLevel> level;
        int rows;
        int columns;
        const char* text;
    } cases[] = {
        {std::nullopt, 10, 10, "10 x 10"},
        {PuzzleLevel::Any, 4, 7, "4 x 7"},
        {PuzzleLevel::Unique, 6, 8, "Unique 6 x 8"},
        {PuzzleLevel::Easy, 10, 10, "Easy 10 x 10"},
        {PuzzleLevel::Medium, 25, 25, "Medium 25 x 25"},
        {PuzzleLevel::Hard, 12, 3, "Hard 12 x 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levelText(c.level, c.rows, c.columns), c.text);
}

// Starts each test with a game of no known level in an active window, with Show Clock off. Time
// moves only when a test adds to the fake clock, so each expected text can be worked out to the
// millisecond.
class Clock : public ShellTest {
protected:
    void SetUp() override
    {
        // The game begins with the fake clock at 1000, which is the start that the times below
        // count from.
        startGameOnStillClock(fakes, shell, std::nullopt);
        ASSERT_TRUE(createStatusBar(shell, "Ready", 1));
        // The window has to be active from the start, or the time would stand still as soon as a
        // test turns the clock on.
        onActivateApp(shell, true);
        // Starting the game may read the clock, so the count begins afresh and covers only what
        // the test does.
        fakes.clock.readings = 0;
    }

    // The clock's part as it shows now; "" when the bar has never shown one.
    std::string part() const
    {
        // Each entry pairs a part with its text, and the last entry is the latest one written.
        const auto& texts = fakes.statusBar.otherTexts;
        return texts.empty() ? std::string() : texts.back().second;
    }
    bool ticking() const { return fakes.timers.running.contains(ClockTimer); }
    // at() throws when the timer is not running, so interval() and tick() may be called only while
    // ticking() holds.
    std::uint32_t interval() const { return fakes.timers.running.at(ClockTimer).interval; }
    // The timer's next tick, at the time it asked for.
    void tick()
    {
        // The time moves on before the timer fires, as the handler reads the clock to work out the
        // text.
        fakes.clock.now += interval();
        fakes.timers.fire(ClockTimer);
    }
    void solve()
    {
        // All the answers go in as one step, so that what follows a player's step finds the board
        // full and reports it solved.
        asStep(shell, Key::None, true, [this] {
            for (const std::vector<BoardCell>& row : shell.app.currentBoard->cellRows)
                for (const BoardCell& cell : row)
                    if (cell.kind == DigitCell)
                        setCellValue(shell.app, cell, cell.answer, true);
        });
    }
};

// With the clock off, losing the window's focus or minimizing it must not pause the time, and the
// bar keeps its single part of full width through each size change.
TEST_F(Clock, OffTheBarIsOnePartAndTheTimeCountsWhateverTheWindowDoes)
{
    onActivateApp(shell, false);
    onSize(shell, 0, 0);
    onSize(shell, 192, 154);
    EXPECT_EQ(fakes.statusBar.parts, (std::vector<StatusParts>{{192}, {192}, {192}}));
    EXPECT_TRUE(fakes.statusBar.otherTexts.empty());
    EXPECT_FALSE(ticking());
    EXPECT_EQ(fakes.clock.readings, 0) << "no input reads the clock";
    // The game began at 1000, so 31000 makes 30 seconds, although the window has been inactive
    // since the first line of the test.
    fakes.clock.now = 31000;
    solve();
    EXPECT_EQ(fakes.statusBar.text(), "Solved in 0:30");
}

// One run through each reason to pause, in which the milliseconds carry over from step to step. A
// changed step shifts the times expected after it.
TEST_F(Clock, TheTimeGoesOnOnlyWhileTheWindowIsActiveAndNotMinimized)
{
    onCommand(shell, IDM_SHOW_CLOCK);
    EXPECT_TRUE(fakes.settingsMenu.isItemChecked(IDM_SHOW_CLOCK));
    EXPECT_EQ(fakes.statusBar.parts.back(), (StatusParts{192 - ClockPartWidth, RestOfTheBar}));
    EXPECT_EQ(part(), "4 x 4  0:00");
    EXPECT_EQ(fakes.statusBar.text(), "Ready") << "the first part keeps its text";
    ASSERT_TRUE(ticking());
    // At 0 ms played the next whole second is 1000 ms off, and 10 ms more make sure that the tick
    // finds it passed.
    EXPECT_EQ(interval(), 1010u) << "just past the next whole second";

    // 1500 ms are played by now, so the next second is 500 ms away and the timer is set anew to
    // 510. The tick then comes at 2010 ms and shows 0:02.
    fakes.clock.now = 2500;
    onKeyDown(shell, Key::Right);
    EXPECT_EQ(interval(), 510u) << "each change aims at the next whole second again";
    tick();
    EXPECT_EQ(part(), "4 x 4  0:02");

    onActivateApp(shell, false);
    EXPECT_FALSE(ticking());
    // Ten minutes go by while inactive. The time played stays at 2010 ms, and the next tick brings
    // it to 3010.
    fakes.clock.now += 600000;
    onActivateApp(shell, true);
    EXPECT_EQ(part(), "4 x 4  0:02") << "no time passed while inactive";
    tick();
    EXPECT_EQ(part(), "4 x 4  0:03");

    // A size of zero by zero is how minimizing arrives here.
    onSize(shell, 0, 0);
    EXPECT_FALSE(ticking());
    fakes.clock.now += 3600000;
    onSize(shell, 192, 154);
    EXPECT_EQ(fakes.statusBar.parts.back(), (StatusParts{192 - ClockPartWidth, RestOfTheBar}));
    EXPECT_EQ(part(), "4 x 4  0:03") << "no time passed while minimized";
    // This hour counts, as the window is back and active: 3010 + 3600000 + 1000 ms is 1:00:04,
    // which also shows the hours appearing.
    fakes.clock.now += 3600000;
    tick();
    EXPECT_EQ(part(), "4 x 4  1:00:04");

    onCommand(shell, IDM_SHOW_CLOCK);
    EXPECT_FALSE(ticking());
    EXPECT_EQ(fakes.statusBar.parts.back(), StatusParts{192}) << "off, the bar is one part again";
    // The same loss of focus that stopped the time above now has no effect, so the second added
    // next takes the solved time to 1:00:05.
    onActivateApp(shell, false);
    fakes.clock.now += 1000;
    solve();
    EXPECT_EQ(fakes.statusBar.text(), "Solved in 1:00:05") << "off, the time counts while inactive";
}

// Only the 42 seconds after the window became active again count, not the 50 before.
TEST_F(Clock, ASolvedPuzzleStopsTheClockAtItsSolvedTime)
{
    onCommand(shell, IDM_SHOW_CLOCK);
    onActivateApp(shell, false);
    fakes.clock.now += 50000;
    onActivateApp(shell, true);
    fakes.clock.now += 42000;
    solve();
    EXPECT_EQ(fakes.statusBar.text(), "Solved in 0:42");
    EXPECT_EQ(part(), "4 x 4  0:42");
    EXPECT_FALSE(ticking());
    // Going inactive and back must not restart the time of a solved puzzle.
    fakes.clock.now += 10000;
    onActivateApp(shell, false);
    onActivateApp(shell, true);
    EXPECT_EQ(part(), "4 x 4  0:42");

    // Emptying a cell makes the puzzle unsolved. The time resumes at 42000 ms, so the 10 seconds
    // spent solved are left out and the next tick shows 0:43.
    onCommand(shell, IDM_CLEAR);
    EXPECT_TRUE(ticking()) << "unsolved, the time goes on from the solved time";
    tick();
    EXPECT_EQ(part(), "4 x 4  0:43");
    fakes.clock.now += 500;
    onCommand(shell, IDM_RESTART_PUZZLE);
    EXPECT_EQ(part(), "4 x 4  0:00");
}

TEST_F(Clock, ThePartNamesTheLevelOfEveryBoard)
{
    TestFolder folder;
    const std::string game = folder.path("easy.kelvar");
    ASSERT_EQ(saveGameFile(game, playedGame()), std::nullopt); // Easy, 65 s played
    TestFolder::write(folder.path("t.txt"), "2 3 0 X\n000\n000\n");
    onCommand(shell, IDM_SHOW_CLOCK);

    fakes.fileDialogs.answer = game;
    onCommand(shell, IDM_OPEN);
    EXPECT_EQ(part(), "Easy 4 x 4  1:05");
    // The loaded game was Easy, but no level is set in this session, so the refilled board has no
    // level to name.
    onCommand(shell, IDM_FILL_AGAIN);
    EXPECT_EQ(part(), "4 x 4  0:00") << "a refill is made at the level set now";
    fakes.fileDialogs.answer = folder.path("t.txt");
    onCommand(shell, IDM_NEW_FROM_TEMPLATE);
    EXPECT_EQ(part(), "2 x 3  0:00");

    // The dialog picks these up when it opens. Once OK is pressed Easy is the level set, which is
    // why the refill below keeps the name, unlike the one above.
    fakes.settings.key = dwords({{"Row Count", 6}, {"Column Count", 6}, {"Difficulty", 2}});
    fakes.dialogs.scripts.push_back({{DialogStep::press(OkButton)}, {}});
    onCommand(shell, IDM_NEW);
    EXPECT_EQ(part(), "Easy 6 x 6  0:00");
    // Without these 5 seconds, 0:00 after the refill would not show that the time started over.
    fakes.clock.now += 5000;
    onCommand(shell, IDM_FILL_AGAIN);
    EXPECT_EQ(part(), "Easy 6 x 6  0:00");
}

// Like Show Combinations: written once it has been on, so that a first run stores what it did.
TEST(ShowClockSetting, IsReadAtStartAndWrittenOnlyOnceUsed)
{
    // An empty optional in stored means that the settings hold no such value before the run, and
    // in written that they must hold none after it. That is not the same as a stored 0.
    const struct {
        const char* name;
        std::optional<std::uint32_t> stored;
        bool toggled;
        std::optional<std::uint32_t> written;
    } cases[] = {
        {"never used", std::nullopt, false, std::nullopt},
        {"turned on", std::nullopt, true, 1},
        {"stored on", 1, false, 1},
        {"stored on, turned off", 1, true, 0},
        {"stored off", 0, false, 0},
    };
    for (const auto& c : cases) {
        // Each case gets its own fakes and shell, so that a setting written by one case cannot be
        // read by the next.
        ShellFakes fakes;
        ShellState shell{fakes.services};
        // This also creates the key that the next lines write into, so it has to come first.
        fakes.settings.key = smallBoardSettings(4, 4);
        if (c.stored)
            (*fakes.settings.key)["Show Clock"] = *c.stored;
        // Menu and bar are read while the program runs and before any toggle, as they should show
        // what the start made of the setting.
        bool checkedAtStart = false;
        std::string partAtStart;
        fakes.program.whileRunning = [&] {
            checkedAtStart = fakes.settingsMenu.isItemChecked(IDM_SHOW_CLOCK);
            // The number of parts tells whether the clock shows: 2 with it, 1 without. A bar never
            // set up gives "", which matches neither and fails the check instead of calling back()
            // on an empty list.
            partAtStart =
                fakes.statusBar.parts.empty() ? "" : std::to_string(fakes.statusBar.parts.back().size());
            if (c.toggled)
                onCommand(shell, IDM_SHOW_CLOCK);
        };
        // Covers the whole life of the program, from reading the settings to writing them at the
        // end.
        EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), 0);
        EXPECT_EQ(checkedAtStart, c.stored.value_or(0) != 0) << c.name;
        EXPECT_EQ(partAtStart, c.stored.value_or(0) != 0 ? "2" : "1") << c.name;
        EXPECT_EQ(fakes.settings.dword("Show Clock"), c.written) << c.name;
    }
}

} // namespace
} // namespace kelvar
