// The layout grid's template hand-over and the feasibility, reach and backtrack steps of the
// layout search.
#include "LayoutTestGrids.h"
#include "LiteralLayout.h"

#include <gtest/gtest.h>

#include <optional>

namespace kelvar {
namespace {

// One template and its expected answer: failure holds the whole message, or nothing when the
// template is accepted. The rows must be non-empty and equally long, since the test takes the
// width from the first.
struct TemplateCase {
    const char* name;
    std::vector<std::string> rows; // '0' digit, '1' block
    std::optional<std::string> failure;
};

// GoogleTest finds this overload by argument lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const TemplateCase& tc, std::ostream* out)
{
    *out << tc.name;
}

// Flattens the rows from top to bottom into the 0 and 1 bytes that applyTemplate takes. Any symbol
// other than '0' becomes a block.
std::vector<std::uint8_t> patternOf(const std::vector<std::string>& rows)
{
    std::vector<std::uint8_t> pattern;
    for (const std::string& row : rows)
        for (char symbol : row)
            pattern.push_back(symbol == '0' ? 0 : 1);
    return pattern;
}

class ApplyTemplate : public testing::TestWithParam<TemplateCase> {};

TEST_P(ApplyTemplate, AcceptsFieldsOfTwoToNineAndNamesTheFirstBadLine)
{
    const TemplateCase& tc = GetParam();
    LayoutGrid grid(static_cast<std::uint16_t>(tc.rows.size()),
                    static_cast<std::uint16_t>(tc.rows[0].size()));
    // A filled string rather than an empty one, so that an accepted template can be shown to leave
    // it alone.
    std::string message = "untouched";
    const bool accepted = grid.applyTemplate(patternOf(tc.rows), &message);
    EXPECT_EQ(accepted, !tc.failure);
    if (tc.failure) {
        EXPECT_EQ(message, *tc.failure);
        // The cells after a refusal are checked in ApplyTemplateFailure, not here.
        return;
    }
    EXPECT_EQ(message, "untouched");
    // The cases write a block as '1' while drawing() writes 'X', so the expectation is translated
    // first.
    std::vector<std::string> expected = tc.rows;
    for (std::string& row : expected)
        for (char& symbol : row)
            symbol = symbol == '0' ? '0' : 'X';
    EXPECT_EQ(drawing(grid), expected);
}

// Line numbers in the messages count from 1: a lone digit in the second row gives "row no. 2".
const std::string rowMessage = "Field size cannot be less than 2 or greater than 9, row no. ";
const std::string columnMessage = "Field size cannot be less than 2 or greater than 9, column no. ";

// Rows are reported before columns, as the first case shows with a digit that is alone both ways.
// The cases with nine and ten across use two equal rows, which keeps their columns valid at length
// 2 and leaves the row length to decide.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyTemplate,
    testing::Values(
        TemplateCase{"LoneDigitInRowAndColumnReportsTheRow", {"1111", "1011", "1111"}, rowMessage + "2"},
        TemplateCase{"LoneDigitAtTheEdge", {"00", "00", "11", "10"}, rowMessage + "4"},
        TemplateCase{"NineInARowPass", {"000000000", "000000000"}, std::nullopt},
        TemplateCase{"TenInARowFail", {"0000000000", "0000000000"}, rowMessage + "1"},
        TemplateCase{"LoneDigitInAColumn", {"00", "11", "11"}, columnMessage + "1"},
        TemplateCase{"TenInAColumnFail",
                     {"1100", "1100", "1100", "1100", "1100", "1100", "1100", "1100", "1100", "1100", "1111"},
                     columnMessage + "3"},
        TemplateCase{"AllBlocks", {"111", "111", "111"}, std::nullopt},
        TemplateCase{"AllDigitsThreeByThree", {"000", "000", "000"}, std::nullopt}),
    [](const testing::TestParamInfo<TemplateCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ApplyTemplateFailure, LeavesTheCellsAloneAndNeedsNoMessage)
{
    LayoutGrid grid(2, 3);
    // The first row of the template is valid and the second is not, so writing cells while still
    // checking would leave decided cells behind and fail this test.
    for (LayoutCell& cell : grid.cells)
        cell = {0, Undecided};
    EXPECT_FALSE(grid.applyTemplate(patternOf({"000", "110"}), nullptr));
    for (const LayoutCell& cell : grid.cells)
        EXPECT_EQ(cell.kind, Undecided);
}

// The expected value combines MayBeDigit and MayBeBlock; 0 means that neither fits and the search
// has reached a dead end.
struct OptionsCase {
    std::vector<std::string> grid;
    int row;
    int column;
    std::uint16_t minField;
    std::uint16_t maxField;
    std::uint8_t expected;
};

// Prints the grid on one line, such as "0?/X?/ cell (0, 0) fields 2..9".
void PrintTo(const OptionsCase& oc, std::ostream* out)
{
    for (const std::string& row : oc.grid)
        *out << row << '/';
    *out << " cell (" << oc.row << ", " << oc.column << ") fields " << oc.minField << ".." << oc.maxField;
}

class CellOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(CellOptions, CombinesTheRowAndColumnTests)
{
    const OptionsCase& oc = GetParam();
    LayoutGrid grid = drawnGrid(oc.grid);
    // The size limits are set by hand because cellOptions reads them from the grid and no
    // generateLayout call has stored them.
    grid.minFieldSize = oc.minField;
    grid.maxFieldSize = oc.maxField;
    EXPECT_EQ(grid.cellOptions(oc.row, oc.column), oc.expected);
    EXPECT_EQ(grid.cellOptionsAt(static_cast<std::uint16_t>(oc.row * grid.columns + oc.column)), oc.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellOptions,
    testing::Values(
        // Digit, digit, the cell, undecided, block, with room in the column.
        OptionsCase{{"00??X", "?????", "?????"}, 0, 2, 2, 3, MayBeDigit | MayBeBlock},
        OptionsCase{{"00??X", "?????", "?????"}, 0, 2, 2, 2, MayBeBlock},
        // A digit right of the cell and a block after it: a block here would strand the digit.
        OptionsCase{{"?0X", "???", "???"}, 0, 0, 2, 9, MayBeDigit},
        // The same through the column.
        OptionsCase{{"???", "0??", "X??"}, 0, 0, 2, 9, MayBeDigit},
        // Too little room for a field and a digit that needs one: neither.
        OptionsCase{{"X0?X", "????", "????"}, 0, 2, 3, 9, 0},
        // No room across at all: only a block.
        OptionsCase{{"X?X", "???", "???"}, 0, 1, 2, 9, MayBeBlock},
        // Decided cells answer their kind.
        OptionsCase{{"0?", "X?"}, 0, 0, 2, 9, LayoutDigit},
        OptionsCase{{"0?", "X?"}, 1, 0, 2, 9, LayoutBlock}));

// A grid of random kinds, the same for a seed.
LayoutGrid randomGrid(RandomSource& random, int rows, int columns)
{
    LayoutGrid grid(static_cast<std::uint16_t>(rows), static_cast<std::uint16_t>(columns));
    // Each cell takes one draw from the caller's source and gets a kind from 1 to 3, so successive
    // grids differ while the whole sequence repeats from its seed.
    for (LayoutCell& cell : grid.cells)
        cell = {0, static_cast<std::uint8_t>(1 + random.next() % 3)};
    return grid;
}

// The grid's own answer is compared cell by cell with the plain version in literal, which serves
// as the reference.
TEST(CellOptions, MatchesTheWalkingTestOnRandomGrids)
{
    RandomSource random;
    random.seed(7);
    // Lines of 1 to 32 cells, fields from one cell up.
    for (int n = 0; n < 300; ++n) {
        LayoutGrid grid = randomGrid(random, 1 + n % 32, 1 + (n * 7) % 32);
        grid.minFieldSize = static_cast<std::uint16_t>(1 + n % 9);
        // The offset stays below 10 - minFieldSize, so the maximum runs from the minimum up to 9.
        // For n = 20 the minimum is 3, the offset 2 % 7 = 2 and the maximum 5. At a minimum of 9
        // the divisor is 1, never 0.
        grid.maxFieldSize =
            static_cast<std::uint16_t>(grid.minFieldSize + (n / 9) % (10 - grid.minFieldSize));
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c < grid.columns; ++c)
                ASSERT_EQ(grid.cellOptions(r, c), literal::cellOptions(grid, r, c))
                    << "grid " << n << " cell " << r << "," << c;
    }
}

TEST(CountReachableDigits, CountsDigitsThroughUndecidedCellsAndSkipsVisitedOnes)
{
    LayoutGrid grid = drawnGrid({"0?X0", "X0X0", "XX00"});
    // Starting at 5 shows that the walk adds to the counter and does not reset it.
    std::uint16_t counter = 5;
    grid.countReachableDigits(0, 0, counter);
    EXPECT_EQ(counter, 7); // (0,0) and (1,1) through the undecided (0,1)
    EXPECT_EQ(grid.cellAt(0, 1).visited, 1);
    EXPECT_EQ(grid.cellAt(0, 3).visited, 0);
    // Cell (1,1) was marked by the first walk and the marks outlast the call, so nothing is
    // counted twice. A fresh count therefore needs cleared marks.
    grid.countReachableDigits(1, 1, counter);
    EXPECT_EQ(counter, 7);
    // A position outside the grid is accepted and adds nothing.
    grid.countReachableDigits(-1, 0, counter);
    grid.countReachableDigits(0, 2, counter); // a block
    EXPECT_EQ(counter, 7);
    // The right-hand region is cut off by blocks and still unmarked: its four digits take the
    // counter from 7 to 11.
    grid.countReachableDigits(2, 3, counter);
    EXPECT_EQ(counter, 11);
}

TEST(CountReachableDigits, MatchesTheRecursiveWalkOnRandomGrids)
{
    RandomSource random;
    random.seed(11);
    for (int n = 0; n < 100; ++n) {
        LayoutGrid grid = randomGrid(random, 2 + n % 24, 2 + (n * 5) % 24);
        LayoutGrid copy(grid.rows, grid.columns);
        // The walk marks cells as it goes, so each version needs its own unmarked grid.
        copy.cells = grid.cells;
        const int row = n % grid.rows;
        const int column = (n * 3) % grid.columns;
        std::uint16_t counter = 0;
        std::uint16_t expected = 0;
        grid.countReachableDigits(row, column, counter);
        literal::countReachableDigits(copy, row, column, expected);
        ASSERT_EQ(counter, expected) << "grid " << n;
        // Comparing the marks too catches a walk that reaches the right number of digits through
        // the wrong cells.
        for (std::size_t i = 0; i < grid.cells.size(); ++i)
            ASSERT_EQ(grid.cells[i].visited, copy.cells[i].visited) << "grid " << n << " cell " << i;
    }
}

TEST(Backtrack, UndoesForcedCellsAndFlipsTheLastUntriedChoice)
{
    LayoutGrid grid = drawnGrid({"0X00"});
    // drawnGrid sets only the kinds, so the counts that backtrack adjusts are set to match the
    // drawing.
    grid.digitCount = 3;
    grid.blockCount = 1;
    grid.choiceStack = std::make_unique<ChoiceStack<LayoutCell>>(grid.cellCount);
    // Flag 1 marks a choice whose other kind is untried, flag 0 a cell with nothing left to try.
    // Here cells 0 and 2 are choices, and cells 1 and 3 were forced after them.
    grid.choiceStack->push(grid.cells.data(), 1);
    grid.choiceStack->push(&grid.cells[2], 1);
    grid.choiceStack->push(&grid.cells[1], 0);
    grid.choiceStack->push(&grid.cells[3], 0);
    // Cells 3 and 1 come off the stack and become undecided, then cell 2 turns from digit to
    // block. Digits go from 3 to 1; blocks drop to 0 and return to 1.
    grid.backtrack();
    EXPECT_EQ(drawing(grid), (std::vector<std::string>{"0?X?"}));
    EXPECT_EQ(grid.digitCount, 1);
    EXPECT_EQ(grid.blockCount, 1);
    // Cell 2 stays on the stack with its flag cleared, so top is 2 and its entry is number 1.
    EXPECT_EQ(grid.choiceStack->top, 2);
    EXPECT_EQ(grid.choiceStack->entries[1].flag, 0);
    EXPECT_EQ(grid.backtrackCount, 1u);
    // The flipped choice is now tried both ways, so the next backtrack goes below it.
    grid.backtrack();
    // Cell 2 is undone this time and cell 0, the last choice with a kind left, becomes a block.
    EXPECT_EQ(drawing(grid), (std::vector<std::string>{"X???"}));
    EXPECT_EQ(grid.digitCount, 0);
    EXPECT_EQ(grid.blockCount, 1);
}

} // namespace
} // namespace kelvar
