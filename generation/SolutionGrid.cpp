// The solution filler: hard cells by a complete search, the rest greedily, then the clue sums.
#include "SolutionGrid.h"

#include <algorithm>
#include <stdexcept>

namespace kelvar {

namespace {

int runLengthSum(const SolutionCell* cell)
{
    return cell->horzClue->horzLength + cell->vertClue->vertLength;
}

DigitMask allowedDigits(const SolutionCell* cell)
{
    return cell->vertClue->vertFree & cell->horzClue->horzFree & cell->candidates;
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
    const std::uint8_t digit = cell->digit;
    cell->horzClue->horzFree |= digitBit(digit);
    cell->vertClue->vertFree |= digitBit(digit);
    cell->digit = NoDigit;
    return digit;
}

} // namespace

SolutionGrid::SolutionGrid(std::uint16_t rowCount, std::uint16_t columnCount)
    : columnCount(columnCount), rowCount(rowCount),
      cellCount(static_cast<std::uint16_t>(rowCount * columnCount)), cells(cellCount)
{
}

SolutionGrid buildSolution(const LayoutGrid& layout, RandomSource& random)
{
    SolutionGrid grid(static_cast<std::uint16_t>(layout.rows + 1),
                      static_cast<std::uint16_t>(layout.columns + 1));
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

    for (const SolutionCell& cell : grid.cells)
        if (cell.kind == SolutionClue && (cell.horzLength > 9 || cell.vertLength > 9))
            throw std::invalid_argument("layout has a field longer than 9 cells");

    std::vector<SolutionCell*> hardCells;
    for (int r = 1; r < grid.rowCount; ++r)
        for (int c = 1; c < grid.columnCount; ++c) {
            SolutionCell& cell = grid.cellAt(r, c);
            if (cell.kind == SolutionClue)
                continue;
            cell.kind = SolutionDigit;
            cell.candidates = AllDigits;
            cell.digit = NoDigit;
            cell.horzClue = &cell - 1;
            while (cell.horzClue->kind != SolutionClue)
                --cell.horzClue;
            cell.vertClue = &grid.cellAt(r - 1, c);
            while (cell.vertClue->kind != SolutionClue)
                cell.vertClue -= grid.columnCount;
            if (runLengthSum(&cell) > 10)
                hardCells.push_back(&cell);
        }

    if (!hardCells.empty()) {
        std::stable_sort(hardCells.begin(), hardCells.end(),
                         [](const SolutionCell* a, const SolutionCell* b) {
                             return compareRunLengthSums(a, b) < 0;
                         });
        grid.fillHardCells(hardCells, random);
    }

    for (SolutionCell& cell : grid.cells)
        if (cell.kind == SolutionDigit && cell.digit == NoDigit)
            placeDigit(&cell, pickWeightedDigit(cell.vertClue->vertFree & cell.horzClue->horzFree, random));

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
            cell.horzSum = cell.horzLength ? static_cast<std::uint8_t>(horz) : NoSum;
            cell.vertSum = cell.vertLength ? static_cast<std::uint8_t>(vert) : NoSum;
        }
    return grid;
}

void SolutionGrid::fillHardCells(std::span<SolutionCell*> list, RandomSource& random)
{
    choiceStack = std::make_unique<GroupedChoiceStack<SolutionCell>>(static_cast<std::uint16_t>(list.size()));
    for (;;) {
        auto open = std::find_if(list.begin(), list.end(),
                                 [](const SolutionCell* cell) { return cell->digit == NoDigit; });
        if (open == list.end())
            break;
        SolutionCell* chosen = *open;
        placeDigit(chosen, pickWeightedDigit(allowedDigits(chosen), random));
        choiceStack->startGroup();
        choiceStack->pushInGroup(chosen);

        bool changed;
        do {
            changed = false;
            for (std::size_t i = 0; i < list.size(); ++i) {
                SolutionCell* cell = list[i];
                if (cell->digit != NoDigit)
                    continue;
                const DigitMask allowed = allowedDigits(cell);
                if (allowed == 0) {
                    undoLastChoice();
                    changed = false;
                    i = static_cast<std::size_t>(-1);
                } else if (countDigits(allowed) == 1) {
                    placeDigit(cell, nthDigit(allowed, 0));
                    choiceStack->pushInGroup(cell);
                    changed = true;
                }
            }
        } while (changed);
    }
    choiceStack.reset();
}

void SolutionGrid::undoLastChoice()
{
    ChoiceEntry<SolutionCell> entry = choiceStack->pop();
    std::uint8_t tried = takeDigit(entry.cell);
    while (entry.flag == 1) {
        entry.cell->candidates = AllDigits;
        entry = choiceStack->pop();
        tried = takeDigit(entry.cell);
    }
    entry.cell->candidates &= static_cast<DigitMask>(~digitBit(tried));
}

std::uint8_t pickWeightedDigit(DigitMask mask, RandomSource& random)
{
    int total = 0;
    for (int d = 1; d <= 9; ++d)
        if (mask & digitBit(d))
            total += d;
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
    std::uint16_t count = 0;
    for (int d = 1; d <= 9; ++d)
        count = static_cast<std::uint16_t>(count + ((mask & digitBit(d)) != 0));
    return count;
}

std::uint8_t nthDigit(DigitMask mask, std::uint8_t n)
{
    int seen = 0;
    for (int d = 1; d <= 9; ++d)
        if ((mask & digitBit(d)) && ++seen > n)
            return static_cast<std::uint8_t>(d);
    return 0;
}

int compareRunLengthSums(const SolutionCell* a, const SolutionCell* b)
{
    return runLengthSum(b) - runLengthSum(a);
}

} // namespace kelvar
