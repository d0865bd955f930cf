// The daily puzzle's solved times: the file's strict reading, the last 30 dates, and the best time
// after "Solved in" for a daily puzzle solved alone, kept through the state files.
#include "shell/DailyTimes.h"

#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/PlayerSteps.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// The times as the file holds them; none as "(none)".
std::string textOf(const std::optional<std::vector<DailyTime>>& times)
{
    // An empty list formats to "" and a refused text gives "(none)", so a file without times and a
    // file out of form compare as different.
    return times ? formatDailyTimes(*times) : "(none)";
}

TEST(DailyTimesFile, ReadsWhatItWritesAndNothingEmpty)
{
    // The dates ascend, as the file requires. The values take in both ends of the range, 0 and the
    // largest 32-bit number, and the last date is a leap day.
    const std::vector<DailyTime> times{
        {{2027, 1, 4}, 252000}, {{2027, 1, 10}, 0}, {{2028, 2, 29}, 4294967295u}};
    const std::string text = formatDailyTimes(times);
    EXPECT_EQ(text, "2027-01-04 252000\n2027-01-10 0\n2028-02-29 4294967295\n");
    EXPECT_EQ(textOf(readDailyTimes(text)), text);
    // An empty text is a valid file that holds no times, not a refused one.
    EXPECT_EQ(textOf(readDailyTimes("")), "");
}

TEST(DailyTimesFile, RefusesAnyLineOutOfForm)
{
    // Each of these 31 lines is valid and they are in date order, so only their number can get the
    // text refused.
    const std::string thirtyOne = [] {
        std::string text;
        for (int day = 1; day <= 31; ++day)
            text += dateText({2027, 1, day}) + " 1000\n";
        return text;
    }();
    // The CR, the doubled space and the leading zero show that nothing is trimmed or normalised.
    // 4294967296 is one past the largest 32-bit number. The text with a zero byte is given its
    // length, 14, because a plain literal would end at that byte.
    for (const std::string& bad : std::initializer_list<std::string>{
             "2027-01-04 1000", "2027-01-04 1000\r\n", "2027-02-30 1000\n", "2027-1-04 1000\n",
             "2027-01-04\n", "2027-01-04 \n", "2027-01-04  1000\n", "2027-01-04 -5\n", "2027-01-04 +5\n",
             "2027-01-04 01000\n", "2027-01-04 4294967296\n", "2027-01-04 1000 \n", "\n",
             "2027-01-05 1\n2027-01-04 2\n", "2027-01-04 1\n2027-01-04 2\n",
             std::string("2027-01-04 1\0\n", 14), thirtyOne})
        EXPECT_EQ(textOf(readDailyTimes(bad)), "(none)") << bad;
}

TEST(DailyTimesFile, KeepsADatesBetterTimeAndTheLastThirtyDates)
{
    std::vector<DailyTime> times;
    // The dates go in latest first, so an ascending result shows that adding sorts. Day d lands at
    // index d - 1 with d * 1000 ms.
    for (int day = 30; day >= 1; --day)
        addDailyTime(times, {{2027, 3, day}, static_cast<std::uint32_t>(day * 1000)});
    ASSERT_EQ(times.size(), KeptDailyDates);
    EXPECT_EQ(dateText(times.front().date), "2027-03-01") << "in date order, whatever the order added";

    // Day 5 holds 5000 at index 4 and refuses the slower 9000, while day 6 gives up its 6000 for
    // 1. Neither adds an entry, so the size stays.
    addDailyTime(times, {{2027, 3, 5}, 9000});
    addDailyTime(times, {{2027, 3, 6}, 1});
    EXPECT_EQ(times[4].milliseconds, 5000u) << "the better time stays";
    EXPECT_EQ(times[5].milliseconds, 1u);
    ASSERT_EQ(times.size(), KeptDailyDates);

    addDailyTime(times, {{2027, 3, 31}, 31000});
    ASSERT_EQ(times.size(), KeptDailyDates);
    EXPECT_EQ(dateText(times.front().date), "2027-03-02") << "the 31st date drops the oldest";
    EXPECT_EQ(dateText(times.back().date), "2027-03-31");
    // At 1 ms this time would beat nearly all of those kept, which shows that the date alone
    // decides what is dropped.
    addDailyTime(times, {{2027, 2, 1}, 1});
    EXPECT_EQ(dateText(times.front().date), "2027-03-02") << "a date older than all 30 is not kept";
}

class DailySolve : public ShellTest {
protected:
    void SetUp() override
    {
        // The clock must stand still between keys, or the solve would last longer than the time
        // that solveIn sets.
        fakes.clock.step = 0;
        fakes.clock.now = 1000;
        putPuzzleInPlay(shell);
        createStatusBar(shell, "Ready", 1);
    }

    // The player types every answer, the last one minutes after the board appeared.
    void solveIn(std::uint32_t milliseconds)
    {
        // The count starts here, so this must be called before the clock moves on from when the
        // board appeared.
        const std::uint32_t start = fakes.clock.now;
        const Board& board = *shell.app.currentBoard;
        // The cells are gathered before any is typed, so that the last one is known: only its key
        // may move the clock.
        std::vector<std::pair<CellPos, std::uint8_t>> answers;
        for (std::size_t row = 0; row < board.cellRows.size(); ++row)
            for (std::size_t column = 0; column < board.cellRows[row].size(); ++column)
                if (board.cellRows[row][column].kind == DigitCell)
                    answers.emplace_back(
                        CellPos{static_cast<std::int16_t>(row), static_cast<std::int16_t>(column)},
                        board.cellRows[row][column].answer);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            // The clock moves before the last key goes in, since that key completes the board and
            // ends the time.
            if (i + 1 == answers.size())
                fakes.clock.now = start + milliseconds;
            shell.app.activePos = answers[i].first;
            onKeyDown(shell, keyAfter(Key::Digit0, answers[i].second));
        }
    }
    void playDaily(LocalDate date)
    {
        // The date has to be set before the command, which takes the puzzle's date from the
        // calendar.
        fakes.calendar.date = date;
        onCommand(shell, IDM_DAILY_PUZZLE);
    }
    std::string file() { return fakes.stateFiles.read(DailyTimesFile).value_or("(none)"); }
};

TEST_F(DailySolve, KeepsTheTimeAndShowsTheBestOfTheKeptOnes)
{
    // 230000 ms is 3:50 and stays the best. The new 252400 ms is 252 whole seconds, shown as 4:12,
    // while the file keeps the milliseconds.
    fakes.stateFiles.files[std::string(DailyTimesFile)] = "2027-01-03 230000\n";
    playDaily({2027, 1, 4});
    solveIn(252'400);
    EXPECT_EQ(fakes.statusBar.text(), "Solved in 4:12 (best 3:50)");
    EXPECT_EQ(file(), "2027-01-03 230000\n2027-01-04 252400\n");

    playDaily({2027, 1, 5});
    // 200000 ms is 3:20, which beats 3:50: the time just made counts towards the best.
    solveIn(200'000);
    EXPECT_EQ(fakes.statusBar.text(), "Solved in 3:20 (best 3:20)");
    EXPECT_EQ(file(), "2027-01-03 230000\n2027-01-04 252400\n2027-01-05 200000\n");
}

TEST_F(DailySolve, ABadFileCountsAsNoTimesAndIsKeptAside)
{
    // The value 0:01 is no plain number, so the file is refused. The best is then the solve's own
    // 1:01, and the new file starts with that date alone.
    fakes.stateFiles.files[std::string(DailyTimesFile)] = "2027-01-03 0:01\n";
    playDaily({2027, 1, 4});
    solveIn(61'000);
    EXPECT_EQ(fakes.statusBar.text(), "Solved in 1:01 (best 1:01)");
    EXPECT_EQ(file(), "2027-01-04 61000\n");
    EXPECT_EQ(fakes.stateFiles.read(RefusedDailyTimesFile), "2027-01-03 0:01\n");
}

TEST_F(DailySolve, OtherPuzzlesAndHelpedSolvesKeepNoTimeAndTheirTextsStay)
{
    // This 1000 ms would appear as a best of 0:01 wherever a solve is compared with the kept
    // times, so its absence from a text means something.
    fakes.stateFiles.files[std::string(DailyTimesFile)] = "2027-01-03 1000\n";
    solveIn(65'000);
    EXPECT_EQ(fakes.statusBar.text(), "Solved in 1:05") << "not a daily puzzle";

    playDaily({2027, 1, 4});
    // The hint is set after the puzzle is put in play, because a new puzzle starts without any:
    // the next solve is again shown without help.
    shell.help.hints = 1;
    solveIn(65'000);
    EXPECT_EQ(fakes.statusBar.text(), "Solved with 1 hint");

    playDaily({2027, 1, 4});
    // The earlier time is still read, hence the best of 0:01, and only the writing of the new one
    // fails.
    fakes.stateFiles.failWrites = true;
    solveIn(65'000);
    EXPECT_EQ(fakes.statusBar.text(), "Solved in 1:05 (best 0:01)")
        << "a failed write changes nothing in play";
    fakes.stateFiles.failWrites = false;
    EXPECT_EQ(file(), "2027-01-03 1000\n");

    onCommand(shell, IDM_FILL_AGAIN);
    solveIn(65'000);
    EXPECT_EQ(fakes.statusBar.text(), "Solved in 1:05") << "refilled, the board is no longer the date's";
    EXPECT_EQ(file(), "2027-01-03 1000\n");
}

} // namespace
} // namespace kelvar
