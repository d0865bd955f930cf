// The solution filler: hard cells by a complete search, the rest greedily, then the clue sums.
#include "SolutionGrid.h"

#include "HardCellSearch.h"
#include "SolutionStages.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kelvar {

namespace {

// Reads both clue pointers, so it takes digit cells only, and only once prepareSolution has linked
// them.
int runLengthSum(const SolutionCell* cell)
{
    return cell->horzClue->horzLength + cell->vertClue->vertLength;
}

void placeDigit(SolutionCell* cell, std::uint8_t digit)
{
    cell->digit = digit;
    cell->horzClue->horzFree &= static_cast<DigitMask>(~digitBit(digit));
    cell->vertClue->vertFree &= static_cast<DigitMask>(~digitBit(digit));
}

// Empties a cell and hands its digit back to its runs; returns the digit it held.
std::uint8_t takeDigit(SolutionCell* cell)
{
    // The cell must hold a digit: NoDigit (10) would set bit 9 in the free masks, which lies
    // outside AllDigits.
    const std::uint8_t digit = cell->digit;
    cell->horzClue->horzFree |= digitBit(digit);
    cell->vertClue->vertFree |= digitBit(digit);
    cell->digit = NoDigit;
    return digit;
}

} // namespace

SolutionGrid::SolutionGrid(std::uint16_t rows, std::uint16_t columns)
    : columnCount(columns), rowCount(rows), cellCount(static_cast<std::uint16_t>(rowCount * columnCount)),
      cells(cellCount)
{
}

PreparedSolution prepareSolution(const LayoutGrid& layout)
{
    PreparedSolution prepared{SolutionGrid(static_cast<std::uint16_t>(layout.rows + 1),
                                           static_cast<std::uint16_t>(layout.columns + 1)),
                              {}};
    SolutionGrid& grid = prepared.grid;
    // The layout is shifted by one, and row 0 and column 0 never count as digits. They become
    // clues, so every digit cell has a clue to its left and one above it.
    auto isDigit = [&](int r, int c) {
        return r > 0 && c > 0 && layout.cellAt(r - 1, c - 1).kind == LayoutDigit;
    };

    // Each clue's lengths first run to the edge; the next clue in its line cuts them short.
    std::vector<int> lastClueRow(grid.columnCount);
    for (int r = 0; r < grid.rowCount; ++r) {
        int lastClueColumn = 0;
        for (int c = 0; c < grid.columnCount; ++c) {
            if (isDigit(r, c))
                continue;
            SolutionCell& cell = grid.cellAt(r, c);
            cell.kind = SolutionClue;
            // Clues at rows 0 and 4 of a column leave 4 - 0 - 1 = 3 cells for the upper one, in
            // place of the length to the edge it was first given.
            if (r > 0)
                grid.cellAt(lastClueRow[c], c).vertLength = static_cast<std::uint8_t>(r - lastClueRow[c] - 1);
            if (c > 0)
                grid.cellAt(r, lastClueColumn).horzLength = static_cast<std::uint8_t>(c - lastClueColumn - 1);
            cell.horzLength = static_cast<std::uint8_t>(grid.columnCount - c - 1);
            cell.vertLength = static_cast<std::uint8_t>(grid.rowCount - r - 1);
            cell.horzFree = AllDigits;
            cell.vertFree = AllDigits;
            lastClueRow[c] = r;
            lastClueColumn = c;
        }
    }

    // Checked only after the whole pass, because a length that still runs to the edge may be over
    // 9 until a later clue shortens it.
    for (const SolutionCell& cell : grid.cells)
        if (cell.kind == SolutionClue && (cell.horzLength > 9 || cell.vertLength > 9))
            throw std::invalid_argument("layout has a field longer than 9 cells");

    // The second pass follows the clues from the top again, so the rows left by the first pass
    // must go.
    std::fill(lastClueRow.begin(), lastClueRow.end(), 0);
    for (int r = 0; r < grid.rowCount; ++r) {
        int lastClueColumn = 0;
        for (int c = 0; c < grid.columnCount; ++c) {
            SolutionCell& cell = grid.cellAt(r, c);
            if (cell.kind == SolutionClue) {
                lastClueRow[c] = r;
                lastClueColumn = c;
                continue;
            }
            cell.kind = SolutionDigit;
            cell.candidates = AllDigits;
            cell.digit = NoDigit;
            cell.horzClue = &grid.cellAt(r, lastClueColumn);
            cell.vertClue = &grid.cellAt(lastClueRow[c], c);
            // With a sum of at most 10, the two runs have at most 8 other cells, which cannot use
            // up all nine digits. Such a cell can be filled greedily at any time; the others need
            // the search.
            if (runLengthSum(&cell) > 10)
                prepared.hardCells.push_back(&cell);
        }
    }
    // The stable sort keeps row-major order among equal sums. Otherwise the order, and with it the
    // puzzle of a seed, could differ between standard libraries.
    std::stable_sort(
        prepared.hardCells.begin(), prepared.hardCells.end(),
        [](const SolutionCell* a, const SolutionCell* b) { return compareRunLengthSums(a, b) < 0; });
    return prepared;
}

void completeSolution(SolutionGrid& grid, RandomSource& random)
{
    // The hard cells must be filled by now. Each cell left here has at least one digit free in
    // both runs, whatever the earlier picks were.
    for (SolutionCell& cell : grid.cells)
        if (cell.kind == SolutionDigit && cell.digit == NoDigit)
            placeDigit(&cell, pickWeightedDigit(cell.vertClue->vertFree & cell.horzClue->horzFree, random));
    computeSums(grid);
}

void computeSums(SolutionGrid& grid)
{
    for (int r = 0; r < grid.rowCount; ++r)
        for (int c = 0; c < grid.columnCount; ++c) {
            SolutionCell& cell = grid.cellAt(r, c);
            if (cell.kind != SolutionClue)
                continue;
            int horz = 0;
            for (int i = 1; i <= cell.horzLength; ++i)
                horz += grid.cellAt(r, c + i).digit;
            int vert = 0;
            for (int i = 1; i <= cell.vertLength; ++i)
                vert += grid.cellAt(r + i, c).digit;
            // Nine different digits add up to 45 at most, so a sum fits a byte and cannot be
            // mistaken for NoSum (200).
            cell.horzSum = cell.horzLength ? static_cast<std::uint8_t>(horz) : NoSum;
            cell.vertSum = cell.vertLength ? static_cast<std::uint8_t>(vert) : NoSum;
        }
}

SolutionGrid buildSolution(const LayoutGrid& layout, RandomSource& random)
{
    PreparedSolution prepared = prepareSolution(layout);
    if (!prepared.hardCells.empty())
        prepared.grid.fillHardCells(prepared.hardCells, random);
    completeSolution(prepared.grid, random);
    // A member of a local is not moved implicitly, and the grid cannot be copied.
    return std::move(prepared.grid);
}

void SolutionGrid::fillHardCells(std::span<SolutionCell*> list, RandomSource& random)
{
    // The stack exists only during the search; undoLastChoice and restartHardCells use it and may
    // be called only then.
    choiceStack = std::make_unique<GroupedChoiceStack<SolutionCell>>(static_cast<std::uint16_t>(list.size()));
    searchHardCells(*this, list, random);
    choiceStack.reset();
}

void SolutionGrid::undoLastChoice()
{
    // Entries with flag 1 are emptied and get all nine candidates back; the first entry without it
    // loses the digit it tried. With A (flag 0, digit 4) below B (flag 1, digit 7), both are
    // emptied, B may take any digit again and A no longer 4. The stack must hold an entry without
    // flag 1, as the loop does not test for its end.
    ChoiceEntry<SolutionCell> entry = choiceStack->pop();
    std::uint8_t tried = takeDigit(entry.cell);
    while (entry.flag == 1) {
        entry.cell->candidates = AllDigits;
        entry = choiceStack->pop();
        tried = takeDigit(entry.cell);
    }
    entry.cell->candidates &= static_cast<DigitMask>(~digitBit(tried));
}

void SolutionGrid::restartHardCells(std::span<SolutionCell*> list)
{
    for (SolutionCell* cell : list) {
        if (cell->digit != NoDigit)
            takeDigit(cell);
        cell->candidates = AllDigits;
    }
    choiceStack->reset();
    ++restartCount;
}

std::uint8_t pickWeightedDigit(DigitMask mask, RandomSource& random)
{
    // The total of the digits of every nine-bit mask, so a pick walks the digits only once.
    static constexpr auto digitTotals = [] {
        std::array<std::uint8_t, AllDigits + 1> totals{};
        for (unsigned m = 0; m <= AllDigits; ++m)
            for (unsigned d = 1; d <= 9; ++d)
                if (m & digitBit(d))
                    totals[m] = static_cast<std::uint8_t>(totals[m] + d);
        return totals;
    }();
    // A digit's weight is its own value. For digits 2 and 5 the total is 7: draws 0 and 1 give 2,
    // draws 2 to 6 give 5. An empty mask returns 0 and draws nothing, so the random sequence does
    // not move.
    const int total = digitTotals[mask & AllDigits];
    int r = total == 0 ? 0 : random.next() % total;
    for (int d = 1; d <= 9; ++d)
        if (mask & digitBit(d)) {
            if (r < d)
                return static_cast<std::uint8_t>(d);
            r -= d;
        }
    return 0;
}

std::uint16_t countDigits(DigitMask mask)
{
    // Bits above the ninth are ignored.
    std::uint16_t count = 0;
    for (int d = 1; d <= 9; ++d)
        count = static_cast<std::uint16_t>(count + ((mask & digitBit(d)) != 0));
    return count;
}

std::uint8_t nthDigit(DigitMask mask, std::uint8_t n)
{
    // n counts from 0: in the mask of 2, 5 and 9, n = 1 gives 5. Past the last digit the answer is
    // 0.
    int seen = 0;
    for (int d = 1; d <= 9; ++d)
        if ((mask & digitBit(d)) && ++seen > n)
            return static_cast<std::uint8_t>(d);
    return 0;
}

int compareRunLengthSums(const SolutionCell* a, const SolutionCell* b)
{
    // Negative when a has the larger sum, which puts a first.
    return runLengthSum(b) - runLengthSum(a);
}

} // namespace kelvar
