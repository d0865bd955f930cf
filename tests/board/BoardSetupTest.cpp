// Building the board from a solution, the field checks of value entry, and Fill Again.
#include "BoardTestSupport.h"

#include "board/ActiveCell.h"
#include "board/BoardRenderer.h"
#include "board/BoardSetup.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Builds a layout from text written row after row: '0' stands for a digit cell, and any other
// character, by habit 'X', for a cell without a digit. A pattern that applyTemplate refuses throws
// with its message, so a mistyped pattern ends the test instead of leaving it to run on a wrong
// layout.
LayoutGrid layoutFromPattern(std::uint16_t rows, std::uint16_t columns, const std::string& pattern)
{
    LayoutGrid layout(rows, columns);
    std::vector<std::uint8_t> bytes;
    for (char ch : pattern)
        bytes.push_back(ch == '0' ? 0 : 1);
    std::string message;
    if (!layout.applyTemplate(bytes, &message))
        throw std::invalid_argument(message);
    return layout;
}

// The board is one row and one column larger than the layout, because row 0 and column 0 hold the
// clues. The solution is read with the board's positions, so its digits start at (1, 1).
TEST(BuildBoard, TwoByTwoDigitsGetAClueBorderAndTheFirstCellActive)
{
    RecordingPlatform platform;
    const SolutionGrid solution = buildSolution(layoutFromPattern(2, 2, "0000"), platform.state.random);
    buildBoard(platform.state, solution);

    const Board& board = *platform.state.currentBoard;
    ASSERT_EQ(board.rowCount, 3);
    ASSERT_EQ(board.columnCount, 3);
    EXPECT_EQ(board.boardRect, (Rect{0, 0, 75, 75}));
    EXPECT_EQ(board.kindAt(CellPos{0, 0}), BlockCell);
    for (std::int16_t i = 1; i <= 2; ++i) {
        const BoardCell top = board.getCell(CellPos{0, i});
        EXPECT_EQ(top.kind, ClueCell);
        EXPECT_EQ(top.horzSum, NoSum);
        // A top clue carries the total of the column below it and a left clue the total of the row
        // beside it. The direction without a field holds NoSum, and the corner, which has neither,
        // is a block.
        EXPECT_EQ(top.vertSum, solution.cellAt(1, i).digit + solution.cellAt(2, i).digit);
        const BoardCell left = board.getCell(CellPos{i, 0});
        EXPECT_EQ(left.kind, ClueCell);
        EXPECT_EQ(left.vertSum, NoSum);
        EXPECT_EQ(left.horzSum, solution.cellAt(i, 1).digit + solution.cellAt(i, 2).digit);
        for (std::int16_t c = 1; c <= 2; ++c) {
            const BoardCell digit = board.getCell(CellPos{i, c});
            EXPECT_EQ(digit.kind, DigitCell);
            EXPECT_EQ(digit.answer, solution.cellAt(i, c).digit);
            EXPECT_EQ(digit.value, EmptyValue);
            EXPECT_EQ(digit.flags, (i == 1 && c == 1) ? CellActive : 0u);
        }
    }
    EXPECT_EQ(platform.state.activePos, (CellPos{1, 1}));
    // Building the board asks for a repaint of the newly active cell alone, here (1, 1) at 25 to
    // 50 both ways.
    EXPECT_EQ(platform.window.invalidations, (std::vector<Invalidation>{{Rect{25, 25, 50, 50}, false}}));
    // The menu follows the active cell from the start: the cell is empty, so the item for the
    // empty value is the one set.
    EXPECT_EQ(platform.menu.items[valueCommand(EmptyValue)], (MenuItemState{true, false}));
    EXPECT_EQ(platform.menu.items[LockCommand], (MenuItemState{false, true}));
}

TEST(BuildBoard, FirstDigitCellInRowMajorOrderBecomesActive)
{
    RecordingPlatform platform;
    // The first '0' is in the pattern's first row, second column, which is (1, 2) on the board.
    // The 'X' before it has a digit to its right and so becomes a clue at (1, 1). Column 1 has no
    // digits at all, which leaves (0, 1) a block.
    const SolutionGrid solution = buildSolution(layoutFromPattern(3, 4,
                                                                  "X00X"
                                                                  "X000"
                                                                  "XX00"),
                                                platform.state.random);
    buildBoard(platform.state, solution);
    EXPECT_EQ(platform.state.activePos, (CellPos{1, 2}));
    EXPECT_EQ(platform.cell(1, 2).flags, CellActive);
    EXPECT_EQ(platform.cell(1, 1).kind, ClueCell);
    EXPECT_EQ(platform.cell(0, 1).kind, BlockCell);
}

// A board drawn with a larger set has cells of its size, the board in play and the next one alike.
TEST(UseCellSet, ResizesTheBoardInPlayAndTheBoardsAfterIt)
{
    RecordingPlatform platform;
    // As the shell's zoom does it: a renderer of the set, and the board in play resized.
    const auto useCellSet = [](AppState& state, int percent) {
        // The renderer has to be replaced first, because the next line takes the new cell size
        // from it.
        state.renderer = BoardRenderer(state.platform.imageLists, percent);
        state.currentBoard->setCellSize(static_cast<std::uint16_t>(state.renderer.cellSize()));
    };
    const LayoutGrid layout = layoutFromPattern(2, 2, "0000");
    buildBoard(platform.state, buildSolution(layout, platform.state.random));
    useCellSet(platform.state, 300);
    EXPECT_EQ(platform.state.renderer.cellSize(), 75);
    // Three cells of 75 each way make 225. The board in play is resized in place, without being
    // built again.
    EXPECT_EQ(platform.state.currentBoard->boardRect, (Rect{0, 0, 225, 225}));
    EXPECT_EQ(platform.state.currentBoard->cellRect(CellPos{1, 2}), (Rect{150, 75, 225, 150}));
    // No resize follows this build: the new board must take its cell size from the renderer in the
    // state.
    buildBoard(platform.state, buildSolution(layout, platform.state.random));
    EXPECT_EQ(platform.state.currentBoard->boardRect, (Rect{0, 0, 225, 225}));
    useCellSet(platform.state, 100);
    EXPECT_EQ(platform.state.currentBoard->boardRect, (Rect{0, 0, 75, 75}));
}

TEST(BuildBoard, BoardWithoutDigitCellsLeavesNoCellActive)
{
    RecordingPlatform platform;
    // A leftover position from an earlier board, which the build has to reset to NoCell even
    // though it finds no cell to activate.
    platform.state.activePos = CellPos{1, 1};
    const SolutionGrid solution = buildSolution(layoutFromPattern(2, 2, "XXXX"), platform.state.random);
    buildBoard(platform.state, solution);
    EXPECT_EQ(platform.state.activePos, NoCell);
    EXPECT_TRUE(platform.window.invalidations.empty());
    EXPECT_TRUE(platform.menu.items.empty());
}

// Three rows of three digit cells; answers 1 2 4 / 3 1 5, so the columns total 4, 3 and 9.
const std::vector<std::string> crossing = {
    "#    4\\-  3\\-  9\\-",
    "-\\7  1     2     4",
    "-\\9  3     1     5",
};

// One value entry of a case. Entries are applied in order, and a later one may overwrite or empty
// the same cell.
struct Entry {
    std::int16_t row, column;
    std::uint8_t value;
};

// A clue that must carry an error after all entries. Clues not named in a case must have no flags.
struct Mark {
    std::int16_t row, column;
    std::uint32_t error;
};

struct FieldCase {
    const char* name;
    std::vector<Entry> entries;
    std::vector<Mark> marks;
};

TEST(SetCellValue, MarksAClueExactlyWhileItsFieldRepeatsOrIsFullAndWrong)
{
    // The rule in numbers, for column 2 with total 3: 1 and 1 repeat, 1 and 3 fill it with 4, both
    // wrong; 1 and 2 are right although the answers are 2 and 1. A repeat counts even while cells
    // are empty. A partial field without a repeat is not marked, so a lone 9 under a total of 4
    // passes.
    const FieldCase cases[] = {
        {"repeat", {{1, 2, 1}, {2, 2, 1}}, {{0, 2, VertError}}},
        {"full and wrong", {{1, 2, 1}, {2, 2, 3}}, {{0, 2, VertError}}},
        {"full and wrong, then emptied", {{1, 2, 1}, {2, 2, 3}, {2, 2, EmptyValue}}, {}},
        {"full and right with digits other than the answers", {{1, 2, 1}, {2, 2, 2}}, {}},
        {"partial over the clue", {{1, 1, 9}}, {}},
        {"repeat across an empty cell", {{1, 1, 5}, {1, 3, 5}}, {{1, 0, HorzError}}},
        {"repeat over the clue still marks", {{2, 1, 9}, {2, 2, 9}}, {{2, 0, HorzError}}},
        {"correct horizontal, wrong vertical",
         {{1, 3, 6}, {2, 1, 3}, {2, 2, 1}, {2, 3, 5}},
         {{0, 3, VertError}}},
        {"both directions at once",
         {{1, 1, 2}, {1, 2, 2}, {2, 2, 2}},
         {{1, 0, HorzError}, {0, 2, VertError}}},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPlatform platform;
        platform.play(boardFromRows(crossing));
        // The cell is fetched anew for each entry, so every call sees the flags and value left by
        // the entry before.
        for (const Entry& entry : c.entries)
            setCellValue(platform.state, platform.cell(entry.row, entry.column), entry.value, true);
        const Board& board = *platform.state.currentBoard;
        for (std::int16_t r = 0; r < board.rowCount; ++r) {
            for (std::int16_t col = 0; col < board.columnCount; ++col) {
                const BoardCell cell = board.getCell(CellPos{r, col});
                // Digit cells are skipped because their flags mean other things, and blocks have
                // no sums.
                if (cell.kind != ClueCell)
                    continue;
                std::uint32_t expected = 0;
                for (const Mark& mark : c.marks)
                    if (mark.row == r && mark.column == col)
                        expected |= mark.error;
                EXPECT_EQ(cell.flags, expected) << "clue (" << r << ", " << col << ")";
                // Ties the stored flags to the picture: shifted down by 8, a wrong row gives 1 and
                // a wrong column 2, hence images 9 and 10.
                EXPECT_EQ(clueImagesOf(cell).background, 8 + (expected >> 8))
                    << "clue (" << r << ", " << col << ")";
            }
        }
    }
}

// The last argument decides whether the cell itself is repainted. A clue is repainted whatever
// that argument says, but only when its mark appears or goes.
TEST(SetCellValue, RepaintsTheCellAndOnlyTheCluesWhoseMarkChanges)
{
    RecordingPlatform platform;
    platform.play(boardFromRows(crossing));
    setCellValue(platform.state, platform.cell(1, 2), 1, true);
    EXPECT_EQ(platform.window.invalidations, (std::vector<Invalidation>{{Rect{50, 25, 75, 50}, false}}));
    EXPECT_EQ(platform.cell(1, 2).value, 1);
    EXPECT_EQ(digitImagesOf(platform.cell(1, 2)).digitGlyph, 1);

    platform.window.invalidations.clear();
    // The second 1 in column 2 makes a repeat, so the clue at (0, 2) is repainted after the cell.
    // The row's clue keeps its state and is left alone.
    setCellValue(platform.state, platform.cell(2, 2), 1, true);
    EXPECT_EQ(platform.window.invalidations,
              (std::vector<Invalidation>{{Rect{50, 50, 75, 75}, false}, {Rect{50, 0, 75, 25}, false}}));

    platform.window.invalidations.clear();
    setCellValue(platform.state, platform.cell(2, 2), 1, true); // the same value again
    EXPECT_EQ(platform.window.invalidations, (std::vector<Invalidation>{{Rect{50, 50, 75, 75}, false}}));
    EXPECT_EQ(platform.cell(0, 2).flags, VertError);

    platform.window.invalidations.clear();
    // 1 and 7 make 8 instead of 3, so the reason changes from a repeat to a wrong total while the
    // mark stays the same.
    setCellValue(platform.state, platform.cell(2, 2), 7, false); // still wrong: nothing repainted
    EXPECT_TRUE(platform.window.invalidations.empty());
    setCellValue(platform.state, platform.cell(2, 2), 2, false); // right: only the clue, as its mark goes
    EXPECT_EQ(platform.window.invalidations, (std::vector<Invalidation>{{Rect{50, 0, 75, 25}, false}}));
    EXPECT_EQ(platform.cell(0, 2).flags, 0u);
}

TEST(SetCellValue, KeepsFlagsAndUpdatesTheMenuOfTheActiveCell)
{
    RecordingPlatform platform;
    platform.play(boardFromRows(crossing));
    // The menu is updated only for the active cell, so one has to be active before the entry.
    activateCell(platform.state, platform.cell(1, 1), false);
    setCellValue(platform.state, platform.cell(1, 1), 6, true);
    const BoardCell cell = platform.cell(1, 1);
    EXPECT_EQ(cell.flags, CellActive);
    EXPECT_EQ(cell.answer, 1);
    EXPECT_EQ(digitImagesOf(cell).digitStrip, ActiveDigits);
    EXPECT_EQ(platform.menu.items[valueCommand(6)], (MenuItemState{true, false}));
    // The item of the old value must be cleared as well, otherwise two values would appear chosen
    // at once.
    EXPECT_EQ(platform.menu.items[valueCommand(EmptyValue)], (MenuItemState{false, false}));

    // Emptied first, so that any menu update caused by the next entry would show up.
    platform.menu.items.clear();
    setCellValue(platform.state, platform.cell(2, 1), 3, true); // not the active cell
    EXPECT_TRUE(platform.menu.items.empty());
}

TEST(SetCellValue, AnotherValueOverAShownAnswerIsNoLongerShown)
{
    // The answer of (1, 1) is 1. Entering it again keeps the cell shown; another digit, or
    // emptying the cell, ends that.
    const struct {
        std::uint8_t value;
        bool shown;
    } cases[] = {{1, true}, {6, false}, {EmptyValue, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        RecordingPlatform platform;
        platform.play(boardFromRows(crossing));
        // The value goes in before the flag is set, so that the call under test is the one that
        // meets a cell already shown.
        setCellValue(platform.state, platform.cell(1, 1), 1, false); // its answer, as shown
        platform.state.currentBoard->setShownByAnswer(CellPos{1, 1}, true);
        setCellValue(platform.state, platform.cell(1, 1), c.value, false);
        EXPECT_EQ(platform.cell(1, 1).shownByAnswer, c.shown);
    }
}

TEST(SetCellValue, CopiesOfClueAndBlockCellsChangeNothing)
{
    RecordingPlatform platform;
    platform.play(boardFromRows(crossing));
    // One clue and one block. The kind is checked before anything is written or repainted, so a
    // value meant for a digit cell cannot overwrite a sum.
    for (const CellPos pos : {CellPos{0, 1}, CellPos{0, 0}}) {
        const BoardCell before = platform.cell(pos.row, pos.column);
        setCellValue(platform.state, before, 5, true);
        const BoardCell after = platform.cell(pos.row, pos.column);
        EXPECT_EQ(after.kind, before.kind);
        EXPECT_EQ(after.horzSum, before.horzSum);
        EXPECT_EQ(after.vertSum, before.vertSum);
        EXPECT_EQ(after.flags, before.flags);
    }
    EXPECT_TRUE(platform.window.invalidations.empty());
}

TEST(FillAgain, KeepsThePatternAndStartsAFreshBoard)
{
    RecordingPlatform platform;
    AppState& state = platform.state;
    // A fixed seed makes the generated layout the same on each run, which the checks on the first
    // digit cells below rely on.
    state.random.seed(7);
    // The state owns the layout, and fillAgain takes the pattern from there.
    state.currentLayout = std::make_unique<LayoutGrid>(10, 10);
    ASSERT_TRUE(state.currentLayout->generateLayout(
        50, 2, 9, 1, [](std::uint16_t, std::uint16_t) { return true; }, state.random));
    buildBoard(state, buildSolution(*state.currentLayout, state.random));
    const CellPos first = state.activePos;
    ASSERT_NE(first, NoCell);

    // Play a little: values, a lock, a mark, another active cell.
    Board& played = *state.currentBoard;
    // Collected row by row, so the first entry is the cell that the build made active and the
    // second is the next one in reading order.
    std::vector<CellPos> digits;
    for (std::int16_t r = 0; r < played.rowCount; ++r)
        for (std::int16_t c = 0; c < played.columnCount; ++c)
            if (played.kindAt(CellPos{r, c}) == DigitCell)
                digits.push_back(CellPos{r, c});
    setCellValue(state, played.getCell(digits[0]), 9, true);
    // The same 9 in two neighbouring cells of the row gives a repeat, whatever the total is. This
    // puts an error on the row's clue for fillAgain to remove.
    setCellValue(state, played.getCell(digits[1]), 9, true);
    lockCell(state, played.getCell(digits[1]), true);
    selectCell(state, played.getCell(digits[2]), true);
    // These two checks make sure there is something to clear: without a lock and a marked clue,
    // the zero flags expected later would prove nothing. The second also needs the first field to
    // begin right after column 0.
    ASSERT_TRUE(played.getCell(digits[1]).flags & CellLocked);
    ASSERT_TRUE(played.getCell(CellPos{digits[0].row, 0}).flags & HorzError);

    fillAgain(state);
    // The board is read from the state again, as the reference taken before belongs to the game
    // that was played.
    const Board& board = *state.currentBoard;
    ASSERT_EQ(board.rowCount, 11);
    ASSERT_EQ(board.columnCount, 11);
    EXPECT_EQ(state.activePos, first);
    for (std::int16_t r = 0; r < board.rowCount; ++r) {
        for (std::int16_t c = 0; c < board.columnCount; ++c) {
            const BoardCell cell = board.getCell(CellPos{r, c});
            // The layout has no clue border and counts from 0, so board cell (r, c) matches (r -
            // 1, c - 1). The tests for r and c come first and keep row 0 and column 0 from
            // indexing below the layout.
            const bool digit =
                r > 0 && c > 0 && state.currentLayout->cellAt(r - 1, c - 1).kind == LayoutDigit;
            EXPECT_EQ(cell.kind == DigitCell, digit) << r << ", " << c;
            // Exact equality covers locks, error marks and the earlier active cell together: only
            // the first digit cell may have a flag.
            EXPECT_EQ(cell.flags, (CellPos{r, c} == first ? CellActive : 0u)) << r << ", " << c;
            if (digit) {
                EXPECT_EQ(cell.value, EmptyValue);
            }
        }
    }
    ASSERT_NE(state.currentLayout, nullptr);
}

TEST(FillAgain, ContinuesTheRandomSequenceWithoutReseeding)
{
    RecordingPlatform platform;
    AppState& state = platform.state;
    state.random.seed(11);
    state.currentLayout = std::make_unique<LayoutGrid>(layoutFromPattern(3, 4,
                                                                         "X00X"
                                                                         "X000"
                                                                         "XX00"));
    buildBoard(state, buildSolution(*state.currentLayout, state.random));

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // A copy taken before fillAgain runs. Solving the same layout with it predicts the digits
        // without advancing the state's own sequence.
        RandomSource expectedRandom = state.random;
        const SolutionGrid expected = buildSolution(*state.currentLayout, expectedRandom);
        fillAgain(state);
        const Board& board = *state.currentBoard;
        for (std::int16_t r = 0; r < board.rowCount; ++r) {
            for (std::int16_t c = 0; c < board.columnCount; ++c) {
                if (board.kindAt(CellPos{r, c}) == DigitCell) {
                    // Solution and board share positions here, so no offset is needed, unlike with
                    // the layout.
                    EXPECT_EQ(board.getCell(CellPos{r, c}).answer, expected.cellAt(r, c).digit)
                        << r << ", " << c;
                }
            }
        }
        // Equal states give equal draws from here on; a reseed would part them.
        for (int draw = 0; draw < 4; ++draw)
            EXPECT_EQ(state.random.next(), expectedRandom.next());
    }
}

} // namespace
} // namespace kelvar
