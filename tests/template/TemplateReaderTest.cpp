// What the template reader accepts, and the message and order of every refusal.
#include "TemplateTestBytes.h"

#include "template/TemplateReader.h"
#include "template/TemplateWriter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kelvar {
namespace {

using namespace std::string_literals;

// Runs the reader over byte strings and checks that a refused input gives no layout and one exact
// message, and that an accepted one gives the expected pattern and an empty message. The cases are
// two parameter tables, each driven by one test body. Many inputs have more than one fault or sit
// right beside a limit, so they also pin which check comes first. The last tests use grids at the
// size limit, output of the writer, and a source that fails partway.
const std::string HeaderRefusal = "Failed to read file header!";
const std::string RowsRefusal = "Number of rows should be <= 26 and >= 2";
const std::string ColumnsRefusal = "Number of columns should be <= 26 and >= 2";
const std::string SameCharacters = "Digit and block characters must be different!";
// Lines end in \r\n\r here, so a stray \r stands before each row; the reader has to skip it as
// white space.
const std::string Example = "4 4 0 X\r\n\rX00X\r\n\r0000\r\n\r0000\r\n\rX00X\r\n\r";
const std::string ExampleRows = "X00X\n0000\n0000\nX00X\n";
// The same 16 cells without line ends, as patternFrom needs them: it turns every character into a
// cell, so a line end would count as a digit cell.
const std::string ExamplePicture = "X00X"
                                   "0000"
                                   "0000"
                                   "X00X";

// The name becomes part of the test's name, so it must be unique in its table and hold only
// characters GoogleTest allows there.
struct Refusal {
    const char* name;
    std::string bytes;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of dumping the
// struct, whose bytes may be unprintable.
void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class TemplateRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(TemplateRefusal, IsRefusedWithItsMessage)
{
    const TemplateReading reading = readTemplate(bytesOf(GetParam().bytes));
    EXPECT_EQ(reading.layout, nullptr);
    EXPECT_EQ(reading.refusal, GetParam().message);
}

// Rows that wrap: 4294967300 is 2^32 + 4, so a 32-bit conversion that dropped the high bits would
// see a valid 4. The first-line limit is 259 bytes: "4 4 0" and 254 spaces put X at byte 260, too
// late. White space is skipped before a row but not inside it, so in "000\r" the \r is taken as
// column 4. SingleDigitCellInRow3 also has a run of one in column 1, yet the row is reported, as
// rows are checked before columns. Texts with \0 need the s suffix, or they would end there.
INSTANTIATE_TEST_SUITE_P(
    Template, TemplateRefusal,
    testing::Values(
        Refusal{"EmptyFile", "", HeaderRefusal}, Refusal{"OnlyWhiteSpace", " \t\r\n", HeaderRefusal},
        Refusal{"FourthValueOnTheNextLine", "4 4 0\nX\n" + ExampleRows, HeaderRefusal},
        Refusal{"NumbersOnly", "4 4\n" + ExampleRows, HeaderRefusal},
        Refusal{"SignWithoutDigits", "- 4 0 X\n" + ExampleRows, HeaderRefusal},
        Refusal{"NulEndsTheHeader", "4 4 0\0 X\n"s + ExampleRows, HeaderRefusal},
        Refusal{"FourthValuePastTheFirstLineLimit", "4 4 0" + std::string(254, ' ') + "X\n" + ExampleRows,
                HeaderRefusal},
        Refusal{"OneRow", "1 4 0 X\n0000\n", RowsRefusal}, Refusal{"NoRows", "0 4 0 X\n", RowsRefusal},
        Refusal{"NegativeRows", "-4 4 0 X\n" + ExampleRows, RowsRefusal},
        Refusal{"TwentySevenRows", "27 4 0 X\n", RowsRefusal},
        Refusal{"RowsJustPastInt", "2147483648 4 0 X\n" + ExampleRows, RowsRefusal},
        Refusal{"RowsThatWrapToFour", "4294967300 4 0 X\n" + ExampleRows, RowsRefusal},
        Refusal{"RowsFarPastInt", "-99999999999999999999999 4 0 X\n" + ExampleRows, RowsRefusal},
        Refusal{"OneColumn", "4 1 0 X\n0\n0\n0\n0\n", ColumnsRefusal},
        Refusal{"TwentySevenColumns", "4 27 0 X\n", ColumnsRefusal},
        Refusal{"ColumnsThatWrapToFour", "4 4294967300 0 X\n" + ExampleRows, ColumnsRefusal},
        Refusal{"RowsCheckedBeforeColumns", "27 27 0 X\n", RowsRefusal},
        Refusal{"ColumnsCheckedBeforeCharacters", "4 27 0 0\n", ColumnsRefusal},
        Refusal{"SameCharacters", "4 4 0 0\n" + ExampleRows, SameCharacters},
        Refusal{"SameHighByte", "4 4 \xE9 \xE9\n", SameCharacters},
        Refusal{"HeaderOnly", "4 4 0 X\n", "Cannot read data for row no. 1"},
        Refusal{"CarriageReturnLineEndsMakeItAllHeader", "4 4 0 X\rX00X\r0000\r0000\rX00X\r",
                "Cannot read data for row no. 1"},
        Refusal{"FewerRowsThanTheHeader", "4 4 0 X\nX00X\n0000\n", "Cannot read data for row no. 3"},
        Refusal{"LastRowCutShort", "4 4 0 X\nX00X\n0000\n0000\nX0", "Cannot read data for row no. 4"},
        Refusal{"ShortRowAtItsLineEnd", "4 4 0 X\r\n\rX00X\r\n\r000\r\n\r0000\r\n\rX00X\r\n\r",
                "Invalid character at row no. 2, column no. 4"},
        Refusal{"CaseMatters", "4 4 0 X\nX00x\n0000\n0000\nX00X\n",
                "Invalid character at row no. 1, column no. 4"},
        Refusal{"NulInARow", "4 4 0 X\nX0\0X\n0000\n0000\nX00X\n"s,
                "Invalid character at row no. 1, column no. 3"},
        Refusal{"BadCharacterBeforeMissingRow", "4 4 0 X\nX0?X\n",
                "Invalid character at row no. 1, column no. 3"},
        Refusal{"SingleDigitCellInRow3", "4 4 0 X\nX00X\n0000\nX0XX\nX00X\n",
                "Field size cannot be less than 2 or greater than 9, row no. 3"},
        Refusal{"TenInARow", "2 10 0 X\n0000000000\n0000000000\n",
                "Field size cannot be less than 2 or greater than 9, row no. 1"},
        Refusal{"SingleDigitCellInColumn1", "3 4 0 X\n0000\nXX00\nXX00\n",
                "Field size cannot be less than 2 or greater than 9, column no. 1"}),
    [](const testing::TestParamInfo<Refusal>& caseInfo) { return std::string(caseInfo.param.name); });

struct Acceptance {
    const char* name;
    std::string bytes;
    TemplatePattern expected;
};

void PrintTo(const Acceptance& acceptance, std::ostream* out)
{
    *out << acceptance.name;
}

class TemplateAcceptance : public testing::TestWithParam<Acceptance> {};

TEST_P(TemplateAcceptance, GivesItsPattern)
{
    const TemplateReading reading = readTemplate(bytesOf(GetParam().bytes));
    // An assertion that stops the test, because the pattern below is read through this pointer;
    // the refusal tells why it failed.
    ASSERT_NE(reading.layout, nullptr) << reading.refusal;
    EXPECT_EQ(reading.refusal, "");
    EXPECT_EQ(patternOf(*reading.layout), GetParam().expected);
}

// Must stay below ExamplePicture: constants of one file are initialised in the order they are
// written.
const TemplatePattern ExamplePattern = patternFrom(4, 4, ExamplePicture);

// These are the accepted neighbours of the refusals. With 253 spaces X is byte 259 and still
// belongs to the header. In RestOfALongFirstLineIsRowData the header text and 252 spaces fill
// those 259 bytes, so the picture begins at byte 260 and is read as rows although no line end came
// before it. "0X and the rest" gives digit 0 and block X, and the remainder of the line is
// dropped. AllBlocks has no run of digit cells, so the 2 to 9 rule has nothing to refuse.
INSTANTIATE_TEST_SUITE_P(
    Template, TemplateAcceptance,
    testing::Values(
        Acceptance{"TheWrittenExample", Example, ExamplePattern},
        Acceptance{"AllCharactersOnOneLine", "4 4 0 X\n" + ExamplePicture, ExamplePattern},
        Acceptance{"DotAndHash", "4 4 . #\n#..#\n....\n....\n#..#\n", ExamplePattern},
        Acceptance{"OtherCaseIsAnotherCharacter", "4 4 x X\nXxxX\nxxxx\nxxxx\nXxxX\n", ExamplePattern},
        Acceptance{"HighBytes",
                   "4 4 \xFF \x80\n\x80\xFF\xFF\x80\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x80\xFF\xFF\x80",
                   ExamplePattern},
        Acceptance{"ExtraRowsAndTrailingBytesIgnored", "4 4 0 X\n" + ExampleRows + "QQQQ\n\0\xFF"s,
                   ExamplePattern},
        Acceptance{"SignLeadingZerosAndAdjacentCharacters", "+04 004 0X and the rest\n" + ExampleRows,
                   ExamplePattern},
        Acceptance{"EveryKindOfWhiteSpace", "\t4\v4\f0\rX\n \t\n\v\f\rX00X\t0000\v0000\f\rX00X",
                   ExamplePattern},
        Acceptance{"RestOfALongFirstLineIsRowData", "4 4 0 X" + std::string(252, ' ') + ExamplePicture,
                   ExamplePattern},
        Acceptance{"FourthValueAtTheFirstLineLimit", "4 4 0" + std::string(253, ' ') + "X\n" + ExampleRows,
                   ExamplePattern},
        Acceptance{"TwoByTwo", "2 2 0 X\r\n\r00\r\n\r00\r\n\r", patternFrom(2, 2, "0000")},
        Acceptance{"AllBlocks", "3 2 0 X\nXX\nXX\nXX\n", patternFrom(3, 2, "XXXXXX")}),
    [](const testing::TestParamInfo<Acceptance>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(TemplateReader, AcceptsTwentySixRowsAndColumnsAndRefusesTwentySeven)
{
    // The picture breaks every run at the tenth cell: 26 cells give runs of 9, 9 and 6, and 27
    // give 9, 9 and 7. All are valid lengths, so the size is the one reason left for a refusal.
    const auto textOf = [](int rows, int columns) {
        return std::to_string(rows) + ' ' + std::to_string(columns) + " 0 X\n" + gridPicture(rows, columns);
    };
    const TemplateReading largest = readTemplate(bytesOf(textOf(26, 26)));
    ASSERT_NE(largest.layout, nullptr) << largest.refusal;
    EXPECT_EQ(patternOf(*largest.layout), patternFrom(26, 26, gridPicture(26, 26)));
    EXPECT_EQ(readTemplate(bytesOf(textOf(27, 26))).refusal, RowsRefusal);
    EXPECT_EQ(readTemplate(bytesOf(textOf(26, 27))).refusal, ColumnsRefusal);
}

TEST(TemplateReader, ReadsBackWhatTheWriterWrote)
{
    // The 2 x 3 pattern would show rows and columns being swapped, which the square ones cannot.
    for (const TemplatePattern& pattern :
         {patternFrom(2, 3, "000000"), ExamplePattern, patternFrom(26, 26, gridPicture(26, 26))}) {
        const TemplateReading reading = readTemplate(bytesOf(formatTemplate(pattern)));
        ASSERT_NE(reading.layout, nullptr) << reading.refusal;
        EXPECT_EQ(patternOf(*reading.layout), pattern);
    }
}

// A source that fails after a number of bytes, as a failing disk would.
class FailingSource final : public TemplateSource {
public:
    FailingSource(std::string data, std::size_t failAtByte) : bytes(std::move(data)), failAt(failAtByte) {}
    int next() override
    {
        // Tested before the end of the data, and without moving on, so every later call reports
        // the error again.
        if (at == failAt)
            return ReadError;
        // The cast keeps bytes from 0x80 up in the range 128 to 255; a plain signed char would
        // turn them into negative numbers.
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : End;
    }

private:
    std::string bytes;
    std::size_t failAt;
    // Index of the next byte, and so also the count of bytes already handed out.
    std::size_t at = 0;
};

TEST(TemplateReader, ReadErrorInTheFirstLineFailsTheHeaderAndLaterOneTheRow)
{
    // Bytes 0 to 7 are "4 4 0 X\r", so all four values have arrived when the \n fails; the header
    // is refused all the same.
    FailingSource inHeader(Example, 8);
    EXPECT_EQ(readTemplate(inHeader).refusal, HeaderRefusal);
    // Row 2 fills bytes 17 to 20, so the error strikes its fourth cell after three good ones.
    FailingSource inRow(Example, 20);
    EXPECT_EQ(readTemplate(inRow).refusal, "Cannot read data for row no. 2");
}

} // namespace
} // namespace kelvar
