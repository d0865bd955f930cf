// What the game reader accepts, and the line and message of every refusal.
#include "GameTestFiles.h"

#include "game/GameReader.h"
#include "game/GameWriter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kelvar {
namespace {

// The played game with line `line` (from 1) replaced by text, or taken out when text is null.
std::string withLine(std::size_t line, const char* text)
{
    // The list is a fresh copy on each call, so one case's edit cannot reach another.
    std::vector<std::string> lines = playedGameLines();
    if (text)
        lines[line - 1] = text;
    else
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line - 1));
    return joined(lines);
}

// Takes text that a C string would cut short. NulInTheSize passes nine bytes with a zero byte in
// the middle, and the explicit length keeps all nine. Literals and nullptr go to the other
// overload, because turning them into a std::string would need a user-defined conversion. This one
// can only replace a line, not remove it.
std::string withLine(std::size_t line, const std::string& text)
{
    // The index is unchecked, so line must be 1 to 18, the number of lines in the played game.
    std::vector<std::string> lines = playedGameLines();
    lines[line - 1] = text;
    return joined(lines);
}

// Every cell a digit: the smallest board, for faults of the solution's fields.
std::string twoByTwo(const char* row0, const char* row1, const char* row2)
{
    return joined({"Kelvar game 1", "size 2 2", "solution 3 3", row0, row1, row2, "cells", ". .", ". .",
                   "active 1 1", "time 0", "end"});
}

// The played game as a version 2 file with the help section's two lines; (2, 4) holds a wrong 1.
std::string withHelp(const char* counts, const char* cues, const char* header = "Kelvar game 2")
{
    // Only the header and two inserted lines differ from the played game, so a refusal can come
    // from nothing but the arguments.
    std::vector<std::string> lines = playedGameLines();
    lines[0] = header;
    lines.insert(lines.end() - 1, {counts, cues});
    return joined(lines);
}

// One bad file and the exact refusal expected for it. The name becomes part of the test's name, so
// it must be unique in the table and made of letters and digits only, or GoogleTest rejects the
// suite.
struct Refusal {
    const char* name;
    // A std::string rather than a C string, because some cases hold a zero byte inside the file.
    std::string bytes;
    // Counted from 1. When a file stops too early, this is the line after its last one:
    // SolutionCutShort has four lines and expects 5, and NoEnd has seventeen and expects 18.
    std::size_t line;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Refusal. Without it a failing case would be described by a dump of the object's bytes instead of
// its name.
void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class GameRefusalTest : public testing::TestWithParam<Refusal> {};

// Runs once for each entry of the table below. The checks are EXPECTs, so a wrong line and a wrong
// message are both shown in a single run.
TEST_P(GameRefusalTest, NamesTheLineAndTheFault)
{
    const GameReading reading = readGame(bytesOf(GetParam().bytes));
    // A refused file must give no game at all, not one filled in up to the fault.
    EXPECT_FALSE(reading.game.has_value());
    EXPECT_EQ(reading.refusal.line, GetParam().line);
    EXPECT_EQ(reading.refusal.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Game, GameRefusalTest,
    testing::Values(
        Refusal{"EmptyFile", "", 1, "not a Kelvar game file"},
        Refusal{"ATemplate", "4 4 0 X\nX00X\n0000\n0000\nX00X\n", 1, "not a Kelvar game file"},
        Refusal{"ByteOrderMark", "\xEF\xBB\xBF" + joined(playedGameLines()), 1,
                "the file starts with a byte order mark"},
        Refusal{"LaterVersion", withLine(1, "Kelvar game 3"), 1, "a game file of another version"},
        Refusal{"OneRow", withLine(2, "size 1 4"), 2, "the rows must be 2 to 26"},
        Refusal{"TwentySevenColumns", withLine(2, "size 4 27"), 2, "the columns must be 2 to 26"},
        Refusal{"SignedSize", withLine(2, "size +4 4"), 2, "the rows must be 2 to 26"},
        Refusal{"SizeWithoutColumns", withLine(2, "size 4"), 2, "expected \"size ROWS COLUMNS\""},
        Refusal{"UnknownSection", withLine(2, "grid 4 4"), 2, "unknown section"},
        Refusal{"EmptyLine", withLine(2, ""), 2, "an empty line"},
        Refusal{"SizeMissing", withLine(2, nullptr), 2, "the section \"size\" is missing"},
        Refusal{"SolutionOfTheLayoutsSize", withLine(3, "solution 4 4"), 3,
                "the solution must have 5 rows and 5 columns"},
        Refusal{"ShortSolutionRow", withLine(5, "-\\- 17\\11 4 7"), 5,
                "a row of the solution must have 5 cells"},
        Refusal{"SolutionCutShort",
                joined({"Kelvar game 1", "size 4 4", "solution 5 5", "-\\- -\\- 27\\- 24\\- -\\-"}), 5,
                "the file ends before the section \"cells\""},
        Refusal{"DigitZero", withLine(6, "-\\28 8 9 5 0"), 6,
                "a solution cell must be a digit 1 to 9 or the sums V\\H"},
        Refusal{"SumPast45", withLine(6, "-\\46 8 9 5 6"), 6,
                "a sum must be 1 to 45, or - where no field starts"},
        Refusal{"NoFieldWrittenAs200", withLine(8, "-\\- -\\15 6 9 -\\200"), 8,
                "a sum must be 1 to 45, or - where no field starts"},
        Refusal{"DigitInTheBorder", withLine(4, "1 -\\- 27\\- 24\\- -\\-"), 4,
                "a digit cell in the border row or column"},
        Refusal{"WrongSum", withLine(6, "-\\27 8 9 5 6"), 6,
                "a horizontal field adds up to 28, not to its sum 27"},
        Refusal{"FieldWithoutSum", withLine(6, "-\\- 8 9 5 6"), 6, "a horizontal field without a sum"},
        Refusal{"SumWithoutField", withLine(8, "-\\- -\\15 6 9 -\\5"), 8, "a horizontal sum without a field"},
        Refusal{"RepeatedDigit", twoByTwo("-\\- 3\\- 4\\-", "-\\4 2 2", "-\\3 1 2"), 4,
                "a vertical field repeats a digit"},
        Refusal{"FieldOfOneCell", twoByTwo("-\\- -\\- 3\\-", "-\\- -\\1 1", "-\\3 1 2"), 5,
                "a horizontal field must have 2 to 9 cells"},
        Refusal{"CellsRowTooShort", withLine(10, "# 4L .:12"), 10, "a row of cells must have 4 cells"},
        Refusal{"ValueOnABlock", withLine(10, "4 4L .:12 #"), 10, "a clue or block cell must be #"},
        Refusal{"DigitCellAsBlock", withLine(10, "# # .:12 #"), 10, "a digit cell cannot be #"},
        Refusal{"ValueZero", withLine(11, "0 . . 1:3"), 11, "a value must be 1 to 9, or . for none"},
        Refusal{"LockWithoutValue", withLine(12, ".L . . ."), 12, "a locked cell has no value"},
        Refusal{"ShownWithoutValue", withLine(12, ".S . . ."), 12,
                "a cell shown by Show Answer has no value"},
        Refusal{"FlagsOutOfOrder", withLine(11, "8SL . . 1:3"), 11,
                "a cell's value may be followed only by L, S and :marks, in this order"},
        Refusal{"MarksDescending", withLine(12, ".:21 . . ."), 12,
                "marks must be digits 1 to 9, each once, in ascending order"},
        Refusal{"MarkTwice", withLine(12, ".:11 . . ."), 12,
                "marks must be digits 1 to 9, each once, in ascending order"},
        Refusal{"MarkZero", withLine(12, ".:0 . . ."), 12,
                "marks must be digits 1 to 9, each once, in ascending order"},
        Refusal{"NoMarksAfterTheColon", withLine(12, ".: . . ."), 12,
                "marks must be digits 1 to 9, each once, in ascending order"},
        Refusal{"ActiveOnAClue", withLine(14, "active 1 1"), 14, "the active cell is not a digit cell"},
        Refusal{"ActivePastTheBoard", withLine(14, "active 5 1"), 14, "the active cell is off the board"},
        Refusal{"ActiveInTheBorder", withLine(14, "active 0 2"), 14, "the active cell is off the board"},
        Refusal{"NoActiveCell", withLine(14, "active none"), 14, "the active cell is missing"},
        Refusal{"TimePast32Bits", withLine(15, "time 4294967296"), 15,
                "the time must be 0 to 4294967295 milliseconds"},
        Refusal{"TimeMissing", withLine(15, nullptr), 15, "the section \"time\" is missing"},
        Refusal{"SeedNotANumber", withLine(16, "seed x"), 16, "the seed must be 0 to 4294967295"},
        Refusal{"DifficultyAny", withLine(17, "difficulty any"), 17,
                "the difficulty must be unique, easy, medium or hard"},
        Refusal{"SeedAfterDifficulty",
                joined({"Kelvar game 1", "size 2 2", "solution 3 3", "-\\- 3\\- 4\\-", "-\\4 1 3", "-\\3 2 1",
                        "cells", ". .", ". .", "active 1 1", "time 0", "difficulty hard", "seed 1", "end"}),
                13, "the section \"seed\" is out of place"},
        Refusal{"TimeTwice", withLine(16, "time 1"), 16, "the section \"time\" is out of place"},
        Refusal{"NoEnd", withLine(18, nullptr), 18, "the file ends before the section \"end\""},
        Refusal{"EmptyLineAfterTheEnd", joined(playedGameLines()) + "\n", 19, "nothing may follow the end"},
        Refusal{"TwoEnds", joined(playedGameLines()) + "end\n", 19, "nothing may follow the end"},
        Refusal{"CarriageReturnsAlone", joined(playedGameLines(), "\r"), 1, "a control character (0x0D)"},
        Refusal{"NulInTheSize", withLine(2, std::string("size 6\0 6", 9)), 2, "a control character (0x00)"},
        Refusal{"TabBetweenWords", withLine(15, "time\t65000"), 15, "a control character (0x09)"},
        Refusal{"DeleteInTheHeader", withLine(1, "Kelvar game 1\x7F"), 1, "a control character (0x7F)"},
        Refusal{"HeaderWordsJoined", withLine(1, "Kelvargame 1"), 1, "not a Kelvar game file"},
        Refusal{"LaterVersionSpaced", withLine(1, " Kelvar  game 3 "), 1, "a game file of another version"},
        Refusal{"BlanksOnly", withLine(2, "   "), 2, "an empty line"},
        Refusal{"HelpInAVersion1File", withHelp("help 1 0", "cues", "Kelvar game 1"), 18,
                "help is recorded in version 2 files only"},
        Refusal{"HelpMissing", withLine(1, "Kelvar game 2"), 18, "the section \"help\" is missing"},
        Refusal{"HelpWithoutChecks", withHelp("help 2", "cues"), 18, "expected \"help HINTS CHECKS\""},
        Refusal{"HintsPast32Bits", withHelp("help 4294967296 0", "cues"), 18,
                "the hints and checks must be 0 to 4294967295"},
        Refusal{"CuesMissing", withHelp("help 1 0", "end"), 19, "the section \"cues\" is missing"},
        Refusal{"HalfACue", withHelp("help 0 1", "cues 2"), 19, "expected \"cues ROW COLUMN ...\""},
        Refusal{"CueOffTheBoard", withHelp("help 0 1", "cues 5 1"), 19, "a cue is off the board"},
        Refusal{"CueOnARightValue", withHelp("help 0 1", "cues 1 2"), 19,
                "a cue must stand on a wrong value"},
        Refusal{"CueOnAnEmptyCell", withHelp("help 0 1", "cues 3 1"), 19,
                "a cue must stand on a wrong value"},
        Refusal{"CueOnAClue", withHelp("help 0 1", "cues 1 1"), 19, "a cue must stand on a wrong value"},
        Refusal{"CueTwice", withHelp("help 0 1", "cues 2 4 2 4"), 19,
                "the cues must be in row-major order, each once"}),
    [](const testing::TestParamInfo<Refusal>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(GameRefusal, NamesItsLineInItsText)
{
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ((GameRefusal{7, "a locked cell has no value"}).text(), "Line 7: a locked cell has no value");
    EXPECT_EQ((GameRefusal{0, "The file is larger than 1 MiB"}).text(), "The file is larger than 1 MiB");
}

// Pins both sides of the limit. A file of exactly GameFileLimit bytes is still read, and one byte
// more is refused for its size alone.
TEST(GameReader, RefusesAFileLargerThanTheLimitBeforeReadingIt)
{
    const std::string game = joined(playedGameLines());
    std::string padded = game + std::string(GameFileLimit - game.size(), 'x');
    EXPECT_EQ(readGame(bytesOf(padded)).refusal.text(), "Line 19: nothing may follow the end");
    // The content is as wrong as before, yet the message changes, which shows that the size is
    // tested ahead of the lines.
    padded += 'x';
    const GameReading reading = readGame(bytesOf(padded));
    EXPECT_FALSE(reading.game.has_value());
    EXPECT_EQ(reading.refusal.text(), "The file is larger than 1 MiB");
}

TEST(GameReader, ReadsTheHelpOfAVersion2File)
{
    // The cue may stand on (2, 4) because the cell holds 1 while the solution has 6 there; a cue
    // on a right value is refused. The counts 2 and 1 differ, so swapping hints and checks would
    // be noticed.
    const GameReading reading = readGame(bytesOf(withHelp("help 2 1", "cues 2 4")));
    // An ASSERT and not an EXPECT: the lines after it dereference the optional, which is undefined
    // when it is empty. The refusal's text is printed to tell why the file was not read.
    ASSERT_TRUE(reading.game.has_value()) << reading.refusal.text();
    EXPECT_EQ(reading.game->hints, 2u);
    EXPECT_EQ(reading.game->checks, 1u);
    // Starts at 0 to take in the border row and column, 25 cells in all, so a cue set on a clue
    // cell by mistake would also fail.
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 4; ++c)
            EXPECT_EQ(reading.game->cellAt(r, c).cue, r == 2 && c == 4) << r << " " << c;
}

// Compares the whole game at once. The expected value is built field by field in code and not by
// the writer, so a mistake shared by reader and writer cannot hide here.
TEST(GameReader, ReadsEverythingTheFileHolds)
{
    const GameReading reading = readGame(bytesOf(joined(playedGameLines())));
    ASSERT_TRUE(reading.game.has_value()) << reading.refusal.text();
    EXPECT_EQ(*reading.game, playedGame());
}

// One rule for blanks on every line, the first included: blanks at the ends are ignored and a run
// of blanks separates words as one blank does.
TEST(GameReader, TakesCarriageReturnLineEndsAMissingLastLineEndAndBlanksOnEveryLine)
{
    std::string noLastEnd = joined(playedGameLines());
    // Drops the single line feed after "end", leaving the last line without its end.
    noLastEnd.pop_back();
    // Every text here must give exactly the played game. In the case of a header before CR LF,
    // substr(14) skips the 13 characters of "Kelvar game 1" and its line feed, so the new header
    // ends in CR LF while the other lines end in LF alone. Both kinds of line end are thus
    // accepted within one file.
    const struct {
        const char* name;
        std::string text;
    } accepted[] = {
        {"CR LF", joined(playedGameLines(), "\r\n")},
        {"no last line end", noLastEnd},
        {"header, trailing blank", withLine(1, "Kelvar game 1 ")},
        {"header, blanks around and between", withLine(1, "  Kelvar   game  1  ")},
        {"header, trailing blank before CR LF", "Kelvar game 1 \r\n" + joined(playedGameLines()).substr(14)},
        {"size", withLine(2, " size  4   4 ")},
        {"solution row", withLine(6, "-\\28  8 9   5 6  ")},
        {"cells", withLine(11, "  8S   .  . 1:3 ")},
        {"active", withLine(14, "active  2 1 ")},
        {"time", withLine(15, "  time 65000")},
        {"difficulty", withLine(17, "difficulty  easy ")},
        {"end", withLine(18, " end  ")},
    };
    for (const auto& [name, text] : accepted) {
        const GameReading reading = readGame(bytesOf(text));
        ASSERT_TRUE(reading.game.has_value()) << name << ": " << reading.refusal.text();
        EXPECT_EQ(*reading.game, playedGame()) << name;
    }
}

TEST(GameReader, LeavesOutTheSeedAndTheDifficultyWhenTheFileDoes)
{
    std::vector<std::string> lines = playedGameLines();
    lines.erase(lines.begin() + 15, lines.begin() + 17);
    const GameReading reading = readGame(bytesOf(joined(lines)));
    ASSERT_TRUE(reading.game.has_value()) << reading.refusal.text();
    // The absence must stay visible as an empty optional; a seed of 0 would be a seed the file
    // never gave.
    EXPECT_FALSE(reading.game->seed.has_value());
    EXPECT_FALSE(reading.game->difficulty.has_value());
}

TEST(GameReader, TakesABoardWithoutDigitCellsWithNoActiveCell)
{
    // Each cell is a block, so there is no digit cell to be active. This is the counterpart of
    // NoActiveCell in the table, where the same "active none" is refused because the board has
    // digit cells.
    const std::string blocks =
        joined({"Kelvar game 1", "size 2 2", "solution 3 3", "-\\- -\\- -\\-", "-\\- -\\- -\\-",
                "-\\- -\\- -\\-", "cells", "# #", "# #", "active none", "time 0", "end"});
    const GameReading reading = readGame(bytesOf(blocks));
    ASSERT_TRUE(reading.game.has_value()) << reading.refusal.text();
    EXPECT_EQ(reading.game->active, NoCell);
}

// The test for a game is deliberately looser than the reader: a file may pass here and still be
// refused by readGame, which can then say what is wrong.
TEST(GameReader, TellsAGameFromATemplateByItsFirstWord)
{
    struct Start {
        std::string_view bytes;
        bool game;
    };
    // The word must match in case and must end where "Kelvar" ends, so "Kelvarian" and "kelvar"
    // are not games. Leading blanks and a byte order mark are passed over, and the word alone is
    // enough, even without a line end.
    const Start starts[] = {
        {"Kelvar game 1\nsize 2 2\n", true},
        {"Kelvar game 9\n", true},             // a later version, for the reader to refuse
        {"\xEF\xBB\xBFKelvar game 1\n", true}, // the reader names the mark
        {"  Kelvar  game 1\r\n", true},
        {"Kelvar", true},
        {"4 4 0 X\nX00X\n", false},
        {"Kelvarian 1\n", false},
        {"kelvar game 1\n", false},
        {"", false},
    };
    for (const Start& start : starts) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(start.bytes.data());
        EXPECT_EQ(startsAsGame({first, start.bytes.size()}), start.game) << start.bytes;
    }
}

} // namespace
} // namespace kelvar
