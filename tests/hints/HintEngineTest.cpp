// The hint engine's step per technique on small boards: the step, its cells and its words; a wrong
// entry before all; the player's marks used only when sound.
#include "tests/generation/FilledPuzzles.h"

#include "hints/HintEngine.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

struct HintCase {
    // Serves as the GoogleTest name too, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> rows; // the solution
    // Digit cells are numbered row by row with the dots skipped. In 52. over 97. cell 0 is r1c1
    // and cell 2 is r2c1, so the entries 0097 fill the second row.
    std::string entries;           // per digit cell, '0' for empty
    // Bit d - 1 stands for digit d: 0x140 is 0x100 + 0x040, the marks 9 and 7. A mask of 0 is a
    // cell without marks, not a cell without candidates.
    std::vector<DigitMask> marks;  // per digit cell; empty for none
    HintKind kind;
    // Compared only for Step and FillMarks; in the other rows it just fills the place.
    Technique technique;
    // Each holds the cell, its digit and the mask of candidates removed; digit 0 means that the
    // step only removes. In {2, 9, 0x0b0} the mask is 5, 6 and 8: Down 14 in 2 allows 5, 6, 8 and
    // 9, Across 16 in 2 only 7 and 9, so 9 is left for r2c1.
    std::vector<CellDecision> decided;
    // Compared word for word, so a change in the engine's wording has to be made here as well.
    std::string text;
};

// Candidate sets from the rater's own progress on these boards, as a player would have marked them.
const HintCase hintCases[] = {
    {"CombinationsOfTwoFields",
     {"52.", "97.", "..."},
     "0000",
     {},
     HintKind::Step,
     Combinations,
     {{2, 9, 0x0b0}, {3, 7, 0x0bf}},
     "Across 16 in 2 can only be 7 + 9; Down 14 in 2 has no 7 here; Down 9 in 2 has no 9 here, so r2c1 is 9 "
     "and r2c2 is 7"},
    {"LastCellOfAField",
     {"52.", "97.", "..."},
     "0097",
     {},
     HintKind::Step,
     Singles,
     {{0, 5, 0x1ef}},
     "Down 14 in 2 has 9 already, and its last cell takes the rest, so r1c1 is 5"},
    {"FittingCombinations",
     {"96.", "89.", "37."},
     "000000",
     {},
     HintKind::Step,
     FittingCombinations,
     {{1, 0, 0x080}, {3, 9, 0x080}, {5, 0, 0x080}},
     "Down 22 in 3 with its cells' candidates can only be 6 + 7 + 9; Across 17 in 2 has no 6 or 7 here, so "
     "r2c2 is 9"},
    {"HiddenSingle",
     {"96.", "89.", "37."},
     "008900",
     {},
     HintKind::Step,
     FittingCombinations,
     {{0, 9, 0x040}, {4, 3, 0x140}},
     "Down 20 in 3 needs a 9 (it can only be 3 + 9) and only r1c1 can take it, so r1c1 is 9 and r3c1 is 3"},
    {"NakedPairOnMarks",
     {"..58", "..97", ".68.", ".97."},
     "00000000",
     {0x0d0, 0x0e0, 0x140, 0x140, 0x1a0, 0x190, 0x140, 0x140},
     HintKind::Step,
     NakedSubsets,
     {{0, 0, 0x040}, {5, 0, 0x100}},
     "r2c3 and r4c3 of Down 29 in 4 hold only 7 and 9 between them, so r1c3 cannot be 7; r3c3 cannot be 9"},
    {"NakedPairUnmarkedAsksForMarks",
     {"..58", "..97", ".68.", ".97."},
     "00000000",
     {},
     HintKind::FillMarks,
     NakedSubsets,
     {{0, 0, 0x12f},
      {1, 0, 0x11f},
      {2, 0, 0x0bf},
      {3, 0, 0x0bf},
      {4, 0, 0x05f},
      {5, 0, 0x06f},
      {6, 0, 0x0bf},
      {7, 0, 0x0bf}},
     "the next deduction, by naked subsets, works on candidates you have not marked: Fill In All Marks shows "
     "them"},
    {"Completions",
     {"78..", "4689", "..95", "..76"},
     "0000000000",
     {0x0e0, 0x1a0, 0x0fc, 0x1b0, 0x1c0, 0x1fc, 0x180, 0x1b0, 0x1c0, 0x1f8},
     HintKind::Step,
     Completions,
     {{2, 0, 0x0e0}},
     "every way to fill Down 11 in 2 from its cells' candidates agrees, so r2c1 cannot be 6, 7 or 8"},
    {"Trial",
     {".968", ".793", "48..", "96.."},
     "0000000000",
     {0x1a0, 0x1a0, 0x1a0, 0x1c0, 0x160, 0x016, 0x018, 0x0c0, 0x180, 0x060},
     HintKind::Step,
     Trial,
     {{6, 4, 0x010}},
     "if r3c1 were 5, the techniques up to Completions would meet a contradiction, so r3c1 is 4"},
    {"LastMark",
     {"52.", "97.", "..."},
     "0000",
     {0, 0, 0x100, 0},
     HintKind::Step,
     Singles,
     {{2, 9, 0}},
     "r2c1 has only the mark 9 left, so it is 9"},
    {"MarkLeftBySingles",
     {"..58", "..97", ".68.", ".97."},
     "58000000",
     {0x090, 0x0e0, 0x140, 0x140, 0x1a0, 0x090, 0x140, 0x140},
     HintKind::Step,
     Singles,
     {{5, 8, 0x010}},
     "Down 29 in 4 already has 5; r3c3 had only 5 and 8 left, so r3c3 is 8"},
    {"WrongEntryFirst",
     {"52.", "97.", "..."},
     "0096",
     {},
     HintKind::WrongEntry,
     Singles,
     {},
     "a digit on the board is wrong: Check Entries shows where"},
    {"Solved", {"52.", "97.", "..."}, "5297", {}, HintKind::Solved, Singles, {}, "the puzzle is solved"},
    {"SeveralSolutions",
     {"12", "21"},
     "0000",
     {},
     HintKind::Ambiguous,
     Singles,
     {},
     "This puzzle has more than one solution: no deduction decides the next cell"},
};

// Turns the compact fixture into a board with one entry and one mask per digit cell.
PlayerBoard boardOf(const HintCase& c)
{
    PlayerBoard board;
    for (const char ch : c.entries)
        board.entries.push_back(static_cast<std::uint8_t>(ch - '0'));
    // A case without marks gets a zero mask for each entry, so both lists have the same length.
    board.marks = c.marks.empty() ? std::vector<DigitMask>(c.entries.size(), 0) : c.marks;
    return board;
}

class HintSteps : public testing::TestWithParam<HintCase> {};

TEST_P(HintSteps, FindTheStepItsCellsAndItsWords)
{
    const HintCase& c = GetParam();
    const FilledPuzzle filled = filledPuzzle(c.rows);
    // Catches a fixture whose entries do not match its rows before the engine sees the board.
    ASSERT_EQ(c.entries.size(), filled.digits.size());
    const HintEngine engine(filled.puzzle, filled.digits, filled.grid.columnCount);
    const Hint hint = engine.next(boardOf(c));
    EXPECT_EQ(hint.kind, c.kind);
    if (c.kind == HintKind::Step || c.kind == HintKind::FillMarks) {
        EXPECT_EQ(hint.technique, c.technique);
    }
    // Has to stop the test on a mismatch, since the loop below indexes both lists. The order of
    // the decisions counts too, as they are compared one by one.
    ASSERT_EQ(hint.decided.size(), c.decided.size());
    for (std::size_t i = 0; i < c.decided.size(); ++i) {
        EXPECT_EQ(hint.decided[i].cell, c.decided[i].cell) << i;
        EXPECT_EQ(hint.decided[i].digit, c.decided[i].digit) << i;
        EXPECT_EQ(hint.decided[i].removed, c.decided[i].removed) << i;
    }
    EXPECT_EQ(hint.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HintSteps, testing::ValuesIn(hintCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(HintSteps, NameTheFieldsThatProveTheStep)
{
    const FilledPuzzle filled = filledPuzzle({"52.", "97.", "..."});
    const HintEngine engine(filled.puzzle, filled.digits, filled.grid.columnCount);
    // Uses the first row of the table, as two tests below do, and repeats its rows by hand. Keep
    // CombinationsOfTwoFields first, or change these tests along with it.
    const Hint hint = engine.next(boardOf(hintCases[0]));
    // Across 16 in 2 first, then the two downs that lack the other digit.
    ASSERT_EQ(hint.fields.size(), 3u);
    // Cell 2 is r2c1, and its first field is expected to be the across one. The two downs are only
    // counted, not checked by name.
    EXPECT_EQ(hint.fields[0], filled.puzzle.cellFields[2][0]);
    // The two cells of Across 16 in 2, which are also the cells that the step decides.
    EXPECT_EQ(hint.cells, (std::vector<std::uint16_t>{2, 3}));
}

TEST(HintMarks, AreUsedWhenTheyHoldEverySolutionDigitAndIgnoredOtherwise)
{
    const FilledPuzzle filled = filledPuzzle({"52.", "97.", "..."});
    const HintEngine engine(filled.puzzle, filled.digits, filled.grid.columnCount);
    PlayerBoard board = boardOf(hintCases[0]);
    // The hint without marks is the yardstick: sound marks must change its text and unsound ones
    // must leave it as it is.
    const Hint unmarked = engine.next(board);

    // The first row allows all nine digits and the second just 7 and 9, so each mask holds its
    // cell's answer and the marks can be used.
    board.marks = {0x1ff, 0x1ff, 0x140, 0x140}; // a superset of the answers 9 and 7
    const Hint sound = engine.next(board);
    EXPECT_TRUE(sound.usedMarks);
    ASSERT_FALSE(sound.decided.empty());
    EXPECT_NE(sound.text, unmarked.text) << "the marks show the removals";

    // One mask without its cell's answer is enough to set the marks aside. The zeros are not at
    // fault: the LastMark case has them as well, and its marks are used.
    board.marks = {0, 0, 0x040, 0}; // r2c1 marked 7 alone, and its answer is 9
    const Hint unsound = engine.next(board);
    EXPECT_FALSE(unsound.usedMarks);
    EXPECT_EQ(unsound.text, unmarked.text);
}

TEST(HintBoards, OfAnotherSizeReadAsFarAsTheyGoAndTheRestEmpty)
{
    const FilledPuzzle filled = filledPuzzle({"52.", "97.", "..."});
    const HintEngine engine(filled.puzzle, filled.digits, filled.grid.columnCount);
    // A board with no entries at all must read like the first case's 0000 and give the same words.
    const Hint empty = engine.next(PlayerBoard{});
    EXPECT_EQ(empty.text, hintCases[0].text);
    // Five entries for a puzzle of four cells. The first four are those of LastCellOfAField; the
    // fifth, with a mask wider than nine digits, lies past the end and must not disturb the hint.
    PlayerBoard longer{{0, 0, 9, 7, 3}, {0, 0, 0, 0, 0xFFFF}};
    const Hint hint = engine.next(longer);
    EXPECT_EQ(hint.kind, HintKind::Step);
    engine.follow(hint, longer);
    // Column one sums to 14 and already has 9, so following the hint writes 5 into r1c1.
    EXPECT_EQ(longer.entries[0], 5);
}

TEST(HintStuck, GivesACellsAnswerPastTrialOnAPuzzleOfOneSolution)
{
    // The same rows as the rater's Unrated case: one solution, but not reachable with the
    // techniques up to Trial.
    const FilledPuzzle filled = filledPuzzle({"...324", "...712", "..8971", "9678..", "8965..", "......"});
    const HintEngine engine(filled.puzzle, filled.digits, filled.grid.columnCount);
    PlayerBoard board{std::vector<std::uint8_t>(filled.digits.size(), 0),
                      std::vector<DigitMask>(filled.digits.size(), 0)};
    // The limit is far above the 18 digit cells; it ends the test even if following a hint should
    // bring no progress.
    for (int n = 0; n < 200; ++n) {
        const Hint hint = engine.next(board);
        // The puzzle has one solution, so the engine may run out of techniques but must not call
        // it ambiguous.
        ASSERT_NE(hint.kind, HintKind::Ambiguous);
        if (hint.kind == HintKind::Stuck) {
            // A stuck hint still has to help: it gives one cell, with the digit of the solution.
            ASSERT_EQ(hint.decided.size(), 1u);
            EXPECT_EQ(hint.decided[0].digit, filled.digits[hint.decided[0].cell]);
            EXPECT_NE(hint.text.find("no technique up to trial decides the next cell"), std::string::npos);
            return;
        }
        // Writes the step into the board, so the next round starts from there instead of getting
        // the same hint again.
        engine.follow(hint, board);
    }
    // Reached only if 200 hints went by without a stuck one, so the case under test never came up.
    FAIL() << "never stuck";
}

} // namespace
} // namespace kelvar
