// What every filled solution guarantees, and the sharp cases of the filler and its digit masks.
#include "GenerationTables.h"
#include "LayoutTestGrids.h"

#include "generation/SolutionStages.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace kelvar {
namespace {

// Checks one direction of every clue: the run's length, distinct digits, sum and free mask.
void expectRunsRight(const SolutionGrid& grid, bool across)
{
    // Visits row 0 and column 0 as well, because the border cells hold the clues of runs that
    // start at the layout's edge.
    for (int r = 0; r < grid.rowCount; ++r)
        for (int c = 0; c < grid.columnCount; ++c) {
            const SolutionCell& clue = grid.cellAt(r, c);
            if (clue.kind != SolutionClue)
                continue;
            const int length = across ? clue.horzLength : clue.vertLength;
            int run = 0;
            int sum = 0;
            DigitMask used = 0;
            // Starts one cell past the clue and walks until the grid ends or a cell is no digit.
            // The bounds are tested first, so cellAt() is not asked for a cell outside.
            for (int i = 1;; ++i) {
                const int rr = across ? r : r + i;
                const int cc = across ? c + i : c;
                if (rr >= grid.rowCount || cc >= grid.columnCount ||
                    grid.cellAt(rr, cc).kind != SolutionDigit)
                    break;
                const SolutionCell& cell = grid.cellAt(rr, cc);
                // The range is asserted before the digit is turned into a mask bit, since the bit
                // would mean nothing for an empty cell.
                ASSERT_GE(cell.digit, 1);
                ASSERT_LE(cell.digit, 9);
                EXPECT_EQ(used & digitBit(cell.digit), 0) << "repeated digit at " << rr << "," << cc;
                // Compares addresses: the digit must point back to this very clue, not to one with
                // equal contents.
                EXPECT_EQ(across ? cell.horzClue : cell.vertClue, &clue);
                used |= digitBit(cell.digit);
                sum += cell.digit;
                ++run;
            }
            EXPECT_EQ(length, run) << "clue " << r << "," << c;
            // A clue with no run carries NoSum instead of 0, and its free mask is full. A run of 4
            // and 7 has sum 11 and every digit but those two free.
            EXPECT_EQ(across ? clue.horzSum : clue.vertSum, run == 0 ? NoSum : sum);
            EXPECT_EQ(across ? clue.horzFree : clue.vertFree, AllDigits & ~used);
        }
}

void expectSolved(const SolutionGrid& grid, const LayoutGrid& layout)
{
    // The solution has an extra row and column for border clues, so layout cell (r - 1, c - 1)
    // sits at (r, c). A wrong size ends the check here, before the layout could be read out of
    // range.
    ASSERT_EQ(grid.rowCount, layout.rows + 1);
    ASSERT_EQ(grid.columnCount, layout.columns + 1);
    EXPECT_EQ(grid.choiceStack, nullptr);
    for (int r = 0; r < grid.rowCount; ++r)
        for (int c = 0; c < grid.columnCount; ++c) {
            // The r > 0 and c > 0 tests come first and keep the border from reading layout row or
            // column -1.
            const bool digit = r > 0 && c > 0 && layout.cellAt(r - 1, c - 1).kind == LayoutDigit;
            EXPECT_EQ(grid.cellAt(r, c).kind, digit ? SolutionDigit : SolutionClue);
        }
    expectRunsRight(grid, true);
    expectRunsRight(grid, false);
}

TEST(BuildSolution, EverySolutionOfTheTableIsRight)
{
    for (const GenerationCase& g : generationTable())
        for (std::uint32_t seed : g.seeds) {
            SCOPED_TRACE(describe(g) + " seed " + std::to_string(seed));
            RandomSource random;
            random.seed(seed);
            LayoutGrid layout(g.rows, g.columns);
            // Runs without a progress callback, so a table entry's stop setting has no effect here
            // and each layout is searched to its end.
            layout.generateLayout(g.ratio, g.minField, g.maxField, g.noLakes, nullptr, random);
            expectSolved(buildSolution(layout, random), layout);
        }
}

// The kind and digit of every cell of a solution filled from a seed.
std::vector<int> filledFrom(const LayoutGrid& layout, std::uint32_t seed)
{
    RandomSource random;
    random.seed(seed);
    const SolutionGrid grid = buildSolution(layout, random);
    std::vector<int> result;
    for (const SolutionCell& cell : grid.cells)
        result.push_back(cell.kind == SolutionDigit ? cell.digit : -cell.kind);
    return result;
}

TEST(BuildSolution, IsReproducibleAndFillAgainContinuesTheSequence)
{
    const LayoutGrid layout = drawnGrid({"00X00", "00000", "X000X", "00000", "00X00"});
    EXPECT_EQ(filledFrom(layout, 77), filledFrom(layout, 77));
    RandomSource random;
    random.seed(77);
    // The result is dropped: this fill serves to advance the source, so that the next one starts
    // in mid-sequence.
    buildSolution(layout, random);
    expectSolved(buildSolution(layout, random), layout);
}

TEST(BuildSolution, TheBorderHasNoSums)
{
    const LayoutGrid layout = drawnGrid({"00X", "00X", "XXX"});
    RandomSource random;
    const SolutionGrid grid = buildSolution(layout, random);
    const SolutionCell& corner = grid.cellAt(0, 0);
    EXPECT_EQ(corner.horzLength, 0);
    EXPECT_EQ(corner.vertLength, 0);
    EXPECT_EQ(corner.horzSum, NoSum);
    EXPECT_EQ(corner.vertSum, NoSum);
    // A cell in the top border has another clue on its right, and one in the left border another
    // clue below, so neither has a run in that direction.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(grid.cellAt(0, i).horzSum, NoSum);
        EXPECT_EQ(grid.cellAt(i, 0).vertSum, NoSum);
    }
    // A clue followed by another clue or by the edge has no run that way.
    EXPECT_EQ(grid.cellAt(0, 3).vertLength, 0);
    EXPECT_EQ(grid.cellAt(3, 1).horzLength, 0);
    expectSolved(grid, layout);
}

TEST(BuildSolution, TreatsUndecidedCellsAsBlocks)
{
    EXPECT_EQ(filledFrom(drawnGrid({"00?", "00?", "???"}), 3),
              filledFrom(drawnGrid({"00X", "00X", "XXX"}), 3));
}

TEST(BuildSolution, NineByNineOfDigitsIsALatinSquare)
{
    const LayoutGrid layout = drawnGrid(std::vector<std::string>(9, "000000000"));
    RandomSource random;
    random.seed(1);
    // Every cell lies in two runs of nine, and 9 + 9 is above the threshold of 10, so all 81 cells
    // are hard.
    EXPECT_EQ(prepareSolution(layout).hardCells.size(), 81u);
    const SolutionGrid grid = buildSolution(layout, random);
    expectSolved(grid, layout);
    for (int i = 1; i <= 9; ++i) {
        // Nine distinct digits in a run must be 1 to 9, which add up to 45.
        EXPECT_EQ(grid.cellAt(i, 0).horzSum, 45);
        EXPECT_EQ(grid.cellAt(0, i).vertSum, 45);
    }
}

TEST(BuildSolution, AFillThatStartsAfreshIsStillRight)
{
    RandomSource random;
    random.seed(4);
    LayoutGrid dense(9, 9);
    dense.generateLayout(99, 2, 9, 0, nullptr, random);
    const SolutionGrid grid = buildSolution(dense, random);
    // An exact count, which depends on every draw since seed 4, including those the layout took. A
    // change in the order of draws can alter it even if the fills stay valid.
    EXPECT_EQ(grid.restartCount, 4u);
    expectSolved(grid, dense);

    const LayoutGrid squares = nineSquaresGrid();
    random.seed(1);
    const SolutionGrid large = buildSolution(squares, random);
    EXPECT_GT(large.restartCount, 0u);
    expectSolved(large, squares);
}

TEST(BuildSolution, RefusesARunOfTenBeforeAnyDraw)
{
    LayoutGrid layout = drawnGrid({"0000000000", "0000000000"});
    RandomSource random;
    random.seed(1);
    EXPECT_THROW(buildSolution(layout, random), std::invalid_argument);
    // 16838 is the first draw after seed 1, so the refusal came before the source was touched.
    EXPECT_EQ(random.next(), 16838);
    // The same limit for columns: ten rows of two digits.
    layout = drawnGrid(std::vector<std::string>(10, "00"));
    EXPECT_THROW(buildSolution(layout, random), std::invalid_argument);
}

TEST(PrepareSolution, HardCellsHaveRunLengthsAboveTenMostConstrainedFirst)
{
    // Row 0 holds a run of 9; columns 0 and 1 runs of 2 (9 + 2: hard). The 5-by-5 block below
    // has runs of 5 and 5 (not hard), except where column 0 and 1 meet it... kept apart by a row
    // of blocks.
    const LayoutGrid layout = drawnGrid({
        "000000000",
        "00XXXXXXX",
        "XXXXXXXXX",
        "00000XXXX",
        "00000XXXX",
        "00000XXXX",
        "00000XXXX",
        "00000XXXX",
    });
    PreparedSolution prepared = prepareSolution(layout);
    std::vector<std::pair<int, int>> hard;
    for (const SolutionCell* cell : prepared.hardCells) {
        // The hard cells point into the prepared grid's own storage, so subtracting its start
        // gives the flat index. Coordinates are kept instead of pointers, which would not survive
        // the later assignment to prepared.
        const auto index = static_cast<int>(cell - prepared.grid.cells.data());
        hard.emplace_back(index / prepared.grid.columnCount, index % prepared.grid.columnCount);
    }
    // Positions include the border, so layout cell (0, 0) is (1, 1). The rest of the top row has
    // keys of 9 + 1 = 10, as do the cells of the 5-by-5 block with 5 + 5, and 10 is not above the
    // threshold.
    EXPECT_EQ(hard, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));

    // Keys 9+9 before 9+2; equal keys in row-major order.
    const LayoutGrid mixed = drawnGrid({"000000000", "000000000", "XX0000000", "XX0000000", "XX0000000",
                                        "XX0000000", "XX0000000", "XX0000000", "XX0000000"});
    prepared = prepareSolution(mixed);
    ASSERT_FALSE(prepared.hardCells.empty());
    // Higher than any possible key, the largest being 9 + 9 = 18, so the first cell passes the
    // order check.
    int previousKey = 99;
    std::ptrdiff_t previousIndex = -1;
    for (const SolutionCell* cell : prepared.hardCells) {
        const int key = cell->horzClue->horzLength + cell->vertClue->vertLength;
        EXPECT_GT(key, 10);
        EXPECT_LE(key, previousKey);
        const std::ptrdiff_t index = cell - prepared.grid.cells.data();
        // The index check applies within one key alone; it may fall when the key drops, here from
        // 18 to 16 to 11.
        if (key == previousKey) {
            EXPECT_GT(index, previousIndex);
        }
        previousKey = key;
        previousIndex = index;
    }
    // The result is the second cell's key minus the first's, so it is positive when the first
    // belongs later. That is what puts large keys in front.
    EXPECT_EQ(compareRunLengthSums(prepared.hardCells.back(), prepared.hardCells.front()), 18 - 11);
}

TEST(UndoLastChoice, UndoesAGroupAndNarrowsItsChoice)
{
    const LayoutGrid layout = drawnGrid({"000", "000"});
    PreparedSolution prepared = prepareSolution(layout);
    SolutionGrid& grid = prepared.grid;
    SolutionCell& chosen = grid.cellAt(1, 1);
    SolutionCell& forced = grid.cellAt(1, 2);
    // Writes a digit the way the search leaves it, with its bit cleared in both clues. Undoing has
    // to restore all three places. The cast is needed because ~ widens the mask to int.
    auto place = [](SolutionCell& cell, std::uint8_t digit) {
        cell.digit = digit;
        cell.horzClue->horzFree &= static_cast<DigitMask>(~digitBit(digit));
        cell.vertClue->vertFree &= static_cast<DigitMask>(~digitBit(digit));
    };
    grid.choiceStack = std::make_unique<GroupedChoiceStack<SolutionCell>>(2);
    place(chosen, 4);
    // Opens a group, so the next push becomes its choice and later pushes its consequences. The
    // order matters: undoing treats the first cell of the group differently from the rest.
    grid.choiceStack->startGroup();
    grid.choiceStack->pushInGroup(&chosen);
    place(forced, 7);
    forced.candidates = digitBit(7);
    grid.choiceStack->pushInGroup(&forced);
    grid.undoLastChoice();
    EXPECT_EQ(grid.choiceStack->top, 0);
    EXPECT_EQ(chosen.digit, NoDigit);
    EXPECT_EQ(forced.digit, NoDigit);
    // The choice loses the digit just tried, so the search will not pick 4 there again. The forced
    // cell gets all its candidates back, because its narrowing to 7 followed from that choice.
    EXPECT_EQ(chosen.candidates, AllDigits & ~digitBit(4));
    EXPECT_EQ(forced.candidates, AllDigits);
    // Both cells lie in this row, so 4 and 7 must both return to its clue; each column clue
    // regains one digit.
    EXPECT_EQ(grid.cellAt(1, 0).horzFree, AllDigits);
    EXPECT_EQ(grid.cellAt(0, 1).vertFree, AllDigits);
    EXPECT_EQ(grid.cellAt(0, 2).vertFree, AllDigits);
}

TEST(RestartHardCells, EmptiesEveryCellWithFullCandidatesAndAnEmptyStack)
{
    const LayoutGrid layout = drawnGrid({"000", "000"});
    PreparedSolution prepared = prepareSolution(layout);
    SolutionGrid& grid = prepared.grid;
    // The third cell is never placed or pushed. A restart that just unwound the stack would miss
    // it, so the whole list has to be walked.
    SolutionCell* cells[] = {&grid.cellAt(1, 1), &grid.cellAt(1, 2), &grid.cellAt(2, 1)};
    grid.choiceStack = std::make_unique<GroupedChoiceStack<SolutionCell>>(3);
    grid.choiceStack->startGroup();
    for (std::uint8_t i = 0; i < 2; ++i) {
        SolutionCell* cell = cells[i];
        cell->digit = static_cast<std::uint8_t>(i + 3);
        cell->horzClue->horzFree &= static_cast<DigitMask>(~digitBit(cell->digit));
        cell->vertClue->vertFree &= static_cast<DigitMask>(~digitBit(cell->digit));
        grid.choiceStack->pushInGroup(cell);
    }
    cells[0]->candidates = digitBit(3);
    cells[2]->candidates = digitBit(8) | digitBit(9); // empty, yet narrowed by an earlier backtrack

    grid.restartHardCells(cells);
    EXPECT_EQ(grid.restartCount, 1u);
    EXPECT_EQ(grid.choiceStack->top, 0);
    // No group start may be left pending, or it would attach to the first push after the restart.
    EXPECT_EQ(grid.choiceStack->pendingFlag, 0);
    for (const SolutionCell* cell : cells) {
        EXPECT_EQ(cell->digit, NoDigit);
        EXPECT_EQ(cell->candidates, AllDigits);
    }
    // Checks all clues, including those the placed digits did not touch, for masks with nothing
    // taken.
    for (const SolutionCell& cell : grid.cells)
        if (cell.kind == SolutionClue) {
            EXPECT_EQ(cell.horzFree, AllDigits);
            EXPECT_EQ(cell.vertFree, AllDigits);
        }
}

TEST(PickWeightedDigit, DrawsOnceForAnyNonEmptyMaskAndNeverForAnEmptyOne)
{
    RandomSource random;
    random.seed(1);
    // Even a single candidate costs a draw. Skipping it would shift every later draw, and a seed
    // would no longer give the same solution.
    EXPECT_EQ(pickWeightedDigit(digitBit(5), random), 5);
    EXPECT_EQ(random.next(), 5758); // the first draw, 16838, went to the pick
    random.seed(1);
    // An empty mask returns 0, which is no digit, and leaves the first draw for the next caller.
    EXPECT_EQ(pickWeightedDigit(0, random), 0);
    EXPECT_EQ(random.next(), 16838);
    // 16838 % 45 = 8: the running total passes 8 at digit 4 (1 + 2 + 3 + 4 > 8).
    random.seed(1);
    EXPECT_EQ(pickWeightedDigit(AllDigits, random), 4);
}

TEST(PickWeightedDigit, WeighsEachDigitByItsValue)
{
    RandomSource random;
    random.seed(2024);
    int nines = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::uint8_t digit = pickWeightedDigit(digitBit(1) | digitBit(9), random);
        ASSERT_TRUE(digit == 1 || digit == 9);
        nines += digit == 9;
    }
    // With weights 1 and 9, nine is expected in 9 of 10 picks, or 1800 of 2000. The standard
    // deviation is about 13, so the bounds are wide, and the fixed seed makes the outcome
    // repeatable.
    EXPECT_GT(nines, 1700);
    EXPECT_LT(nines, 1900);
}

TEST(DigitMasks, CountAndNthDigitLookAtTheNineDigitBitsOnly)
{
    EXPECT_EQ(countDigits(0), 0);
    EXPECT_EQ(countDigits(AllDigits), 9);
    // 0xFE00 sets the seven bits above the digit bits. They must be ignored, leaving 2 and 9 to be
    // counted.
    EXPECT_EQ(countDigits(static_cast<DigitMask>(0xFE00 | digitBit(2) | digitBit(9))), 2);
    const DigitMask mask = digitBit(2) | digitBit(3) | digitBit(8);
    // Positions count from 0 in rising digit order, and one past the last set digit gives 0.
    EXPECT_EQ(nthDigit(mask, 0), 2);
    EXPECT_EQ(nthDigit(mask, 1), 3);
    EXPECT_EQ(nthDigit(mask, 2), 8);
    EXPECT_EQ(nthDigit(mask, 3), 0);
    EXPECT_EQ(nthDigit(0, 0), 0);
    EXPECT_EQ(nthDigit(static_cast<DigitMask>(0xFE00), 0), 0);
    EXPECT_EQ(nthDigit(AllDigits, 8), 9);
}

} // namespace
} // namespace kelvar
