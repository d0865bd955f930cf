// Puzzle codes and the daily puzzle: seeded codes and long ones come back as they were written,
// every bad code is refused with its reason, and each date names its weekday's puzzle.
#include "GameTestFiles.h"

#include "game/DailyPuzzle.h"
#include "game/GamePuzzle.h"
#include "game/PuzzleCode.h"
#include "generation/PuzzleJob.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvar {
namespace {

TEST(PuzzleCode, SeededCodesComeBackAtEveryLevel)
{
    // Fixes the order of the parts in text: version, size, level letter, ratio, shortest and
    // longest field, the two flags as 1 or 0, then the seed. A round trip alone would not notice
    // two parts swapped in both writer and reader.
    EXPECT_EQ(seedCodeText({15, 15, PuzzleLevel::Easy, 50, 2, 9, true, false, 123456789}),
              "K1-15x15-E-50-2-9-1-0-123456789");
    for (int level = 0; level < LevelCount; ++level) {
        // Uses 25 and 2, the largest and smallest sides a seeded code takes, and the largest
        // 32-bit seed. The first flag alternates with the level, so both its values are covered.
        const SeedCode code{25,    2,          static_cast<PuzzleLevel>(level), 99, 3, 7, level % 2 == 0,
                            false, 4294967295u};
        const std::string text = seedCodeText(code);
        const CodeReading reading = readPuzzleCode(text);
        ASSERT_TRUE(reading.seeded) << text << ": " << reading.error;
        EXPECT_EQ(*reading.seeded, code);
        // A reading holds either a seeded code or a game; a short code must not fill in the other
        // one.
        EXPECT_FALSE(reading.game);
    }
}

// Puzzles that no seed gives: a second fill (Fill Again), and a fill of a template's pattern, at
// every level letter.
TEST(PuzzleCode, LongCodesCarryTheirPuzzle)
{
    // A second fill is asked for, so size and seed alone would not bring this puzzle back.
    PuzzleRequest again;
    again.rows = 6;
    again.columns = 7;
    again.seed = 1;
    again.fills = 2;
    PuzzleJob refilled(again);
    ASSERT_EQ(finishJob(refilled), JobState::Made);
    // The job gives up its layout here, and this pointer now owns it.
    const std::unique_ptr<LayoutGrid> pattern = refilled.takeLayout();
    PuzzleRequest templated;
    // A raw pointer to the layout held by pattern, which must therefore stay alive as long as the
    // job made from this request.
    templated.fixedLayout = pattern.get();
    templated.seed = 3;
    PuzzleJob job(templated);
    ASSERT_EQ(finishJob(job), JobState::Made);
    EXPECT_EQ(readPuzzleCode(longCodeText(newGame(refilled.solution()))).game, newGame(refilled.solution()));
    // Level 0 leaves the difficulty as newGame gave it, and every other level sets one. Writing
    // the reading out again must give the same text, so a puzzle has one long code.
    for (int level = 0; level < LevelCount; ++level) {
        SavedGame game = newGame(job.solution());
        if (level != 0)
            game.difficulty = static_cast<PuzzleLevel>(level);
        const std::string text = longCodeText(game);
        const CodeReading reading = readPuzzleCode(text);
        ASSERT_TRUE(reading.game) << text << ": " << reading.error;
        EXPECT_EQ(*reading.game, game);
        EXPECT_EQ(longCodeText(*reading.game), text);
    }
    const SavedGame played = playedGame(); // entries, time and seed are not the puzzle's
    const CodeReading reading = readPuzzleCode(longCodeText(played));
    ASSERT_TRUE(reading.game) << reading.error;
    // The expected game is rebuilt from the solution of the played one, which drops values, marks,
    // time and seed. The difficulty is copied back because the code does carry it, as its level
    // letter.
    SavedGame fresh = newGame(solutionOf(played));
    fresh.difficulty = played.difficulty;
    EXPECT_EQ(*reading.game, fresh);
}

TEST(PuzzleCode, BadCodesAreRefusedWithTheirReason)
{
    SavedGame game = playedGame();
    const std::string good = longCodeText(game);
    std::string flipped = good;
    // Changes one character well behind the size and level, so these still read correctly and only
    // the check can object. The choice between A and B makes sure that the character really
    // changes.
    flipped[12] = flipped[12] == 'A' ? 'B' : 'A';
    // Keeps the last dash, so the code still has five parts, the last one empty. Without the dash
    // the number of parts would be wrong and the check would never be reached.
    const std::string checkLess = good.substr(0, good.rfind('-') + 1);
    struct Case {
        std::string code;
        std::string error;
    };
    // The order of tests shows in the reasons: "K2-anything" is refused for its version before its
    // parts are counted. A trailing dash counts as one more, empty part, hence "not 10". The long
    // form allows sides up to 26 but the seeded form only 25, so each has its own size message.
    const Case cases[] = {
        {"", "not a Kelvar puzzle code"},
        {"K", "not a Kelvar puzzle code"},
        {"k1-8x8-M-50-2-9-1-0-2", "not a Kelvar puzzle code"},
        {"Kx-8x8-M-50-2-9-1-0-2", "not a Kelvar puzzle code"},
        {"K0-8x8-M-50-2-9-1-0-2", "this code is from another version of Kelvar"},
        {"K2-8x8-M-50-2-9-1-0-2", "this code is from another version of Kelvar"},
        {"K2-anything", "this code is from another version of Kelvar"},
        {"K1-8x8-M-50-2-9-1-0", "a code has 9 parts, or 5 in its long form, not 8"},
        {"K1-8x8-M-50-2-9-1-0-2-", "a code has 9 parts, or 5 in its long form, not 10"},
        {"K1-8x1-M-50-2-9-1-0-2", "the size must be ROWSxCOLUMNS from 2x2 to 25x25, not '8x1'"},
        {"K1-26x8-M-50-2-9-1-0-2", "the size must be ROWSxCOLUMNS from 2x2 to 25x25, not '26x8'"},
        {"K1-8X8-M-50-2-9-1-0-2", "the size must be ROWSxCOLUMNS from 2x2 to 25x25, not '8X8'"},
        {"K1-8x8-m-50-2-9-1-0-2", "the level must be A, U, E, M or H, not 'm'"},
        {"K1-8x8-ME-50-2-9-1-0-2", "the level must be A, U, E, M or H, not 'ME'"},
        {"K1-8x8-M-0-2-9-1-0-2", "the ratio must be from 1 to 99, not '0'"},
        {"K1-8x8-M-50-1-9-1-0-2", "the shortest field must be from 2 to 9, not '1'"},
        {"K1-8x8-M-50-2-10-1-0-2", "the longest field must be from 2 to 9, not '10'"},
        {"K1-8x8-M-50-5-4-1-0-2", "the shortest field must not be longer than the longest"},
        {"K1-8x8-M-50-2-9-2-0-2", "no lakes must be from 0 to 1, not '2'"},
        {"K1-8x8-M-50-2-9-1--2", "symmetric must be from 0 to 1, not ''"},
        {"K1-8x8-M-50-2-9-1-0-4294967296", "the seed must be from 0 to 4294967295, not '4294967296'"},
        {"K1-8x8-M-50-2-9-1-0-+2", "the seed must be from 0 to 4294967295, not '+2'"},
        {"K1-8x8-M-50-2-9-1-1-2", "symmetric layouts cannot be made by this build of Kelvar"},
        {"K1-27x8-A-00-000000", "the size must be ROWSxCOLUMNS from 2x2 to 26x26, not '27x8'"},
        {"K1-5x6-Q-00-000000", "the level must be A, U, E, M or H, not 'Q'"},
        {flipped, "the code is damaged: its check does not match"},
        {checkLess, "the code is damaged: its check does not match"},
    };
    for (const Case& bad : cases) {
        const CodeReading reading = readPuzzleCode(bad.code);
        EXPECT_EQ(reading.error, bad.error) << bad.code;
        EXPECT_FALSE(reading.seeded || reading.game) << bad.code;
    }
    // All cells digits: fields longer than nine, which the game's reader refuses.
    SavedGame full;
    // The vector has 11 x 11 cells for a 10 x 10 board because of the border. The loops start at 1
    // and leave the border cells at their defaults.
    full.rows = full.columns = 10;
    full.cells.resize(11 * 11);
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            full.cellAt(r, c) = SavedCell{true, 1};
    // longCodeText computes a matching check, so the refusal is about the puzzle and not about
    // damage. Only the start of the message is compared; what follows may change with the reader's
    // wording.
    const std::string error = readPuzzleCode(longCodeText(full)).error;
    EXPECT_EQ(error.rfind("the code's puzzle is not a valid one: ", 0), 0u) << error;
}

TEST(DailyPuzzle, EachWeekdayHasItsSizeAndLevelAndTheDateIsTheSeed)
{
    // 2027-01-04 is a Monday.
    for (int day = 4; day <= 10; ++day) {
        const CalendarDate date{2027, 1, day};
        // Days 4 to 10 give the indexes 0 to 6, Monday to Sunday, the same numbering that
        // weekdayOf returns.
        const DailyShape& shape = DailyShapes[static_cast<std::size_t>(day - 4)];
        EXPECT_EQ(weekdayOf(date), day - 4);
        const SeedCode code = dailyStart(date);
        EXPECT_EQ(code.rows, shape.side);
        EXPECT_EQ(code.columns, shape.side);
        EXPECT_EQ(code.level, shape.level);
        // The date read as one number, year, month and day: 4 January 2027 gives 20270104.
        EXPECT_EQ(code.seed, 20270100u + static_cast<std::uint32_t>(day));
        EXPECT_EQ(seedCodeText(code).substr(0, 3), "K1-");
    }
    EXPECT_EQ(DailyShapes.front().side, 10);
    EXPECT_EQ(DailyShapes.front().level, PuzzleLevel::Easy);
    EXPECT_EQ(DailyShapes.back().side, 20);
    EXPECT_EQ(DailyShapes.back().level, PuzzleLevel::Hard);
    EXPECT_EQ(weekdayOf({2000, 2, 29}), 1); // a Tuesday, in a leap century
    // A Thursday, 3 when Monday is 0. The next date checks that 2100 is not a leap year: with a 29
    // February it would come out as 1 instead of 0.
    EXPECT_EQ(weekdayOf({1970, 1, 1}), 3);
    EXPECT_EQ(weekdayOf({2100, 3, 1}), 0);
}

TEST(DailyPuzzle, DatesAreReadStrictly)
{
    const auto date = dateOf("2024-02-29");
    ASSERT_TRUE(date);
    EXPECT_EQ(dateText(*date), "2024-02-29");
    // Year, month and day are padded with zeros to four, two and two digits, the only form that
    // dateOf takes back.
    EXPECT_EQ(dateText({1, 2, 3}), "0001-02-03");
    // Besides wrong shapes, this holds days that do not exist: 2023 is no leap year, nor is 1900,
    // a century not divisible by 400. Year 0 is refused as well.
    for (const char* bad : {"2023-02-29", "2027-13-01", "2027-00-10", "2027-01-32", "2027-1-04", "20270104",
                            "2027/01/04", "0000-01-01", "2027-01-04x", "", "abcd-ef-gh", "1900-02-29"})
        EXPECT_FALSE(dateOf(bad)) << bad;
}

} // namespace
} // namespace kelvar
