// The layout grid, its template hand-over and the layout search.
#include "LayoutGrid.h"

#include "LayoutSearch.h"
#include "LineOptions.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace kelvar {

namespace {

// Checks the runs of 0 bytes along one line of the pattern.
bool runsFit(std::span<const std::uint8_t> pattern, int start, int step, int count)
{
    int run = 0;
    // The loop goes one step past the line's end, so a run that touches the edge is tested like
    // one ended by a block; i < count comes first, so no byte is read there.
    for (int i = 0; i <= count; ++i) {
        if (i < count && pattern[start + i * step] == 0) {
            ++run;
            continue;
        }
        // A run of 0 passes, as between two adjacent blocks.
        if (run == 1 || run > 9)
            return false;
        run = 0;
    }
    return true;
}

} // namespace

// The members are initialised in the order of their declaration, so rows and columns are set
// before cellCount, and cellCount before it sizes cells.
LayoutGrid::LayoutGrid(std::uint16_t rowCount, std::uint16_t columnCount)
    : columns(columnCount), rows(rowCount), cellCount(static_cast<std::uint16_t>(rows * columns)),
      cells(cellCount, LayoutCell{0, Undecided})
{
}

bool LayoutGrid::applyTemplate(std::span<const std::uint8_t> pattern, std::string* message)
{
    auto fail = [&](const char* format, int number) {
        if (message) {
            char text[80];
            std::snprintf(text, sizeof text, format, number);
            *message = text;
        }
        return false;
    };
    for (int r = 0; r < rows; ++r)
        if (!runsFit(pattern, r * columns, 1, columns))
            return fail("Field size cannot be less than 2 or greater than 9, row no. %d", r + 1);
    // A column's cells lie columns apart in the pattern, hence that step.
    for (int c = 0; c < columns; ++c)
        if (!runsFit(pattern, c, columns, rows))
            return fail("Field size cannot be less than 2 or greater than 9, column no. %d", c + 1);
    // Nothing is written until every row and column has passed, so a refusal leaves the cells as
    // they were. digitCount and blockCount are not set here.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i].kind = pattern[i] == 0 ? LayoutDigit : LayoutBlock;
    return true;
}

std::uint8_t LayoutGrid::cellOptions(int row, int column) const
{
    const std::uint8_t kind = cellAt(row, column).kind;
    // A decided kind serves as its own option, since LayoutDigit equals MayBeDigit and LayoutBlock
    // equals MayBeBlock.
    if (kind != Undecided)
        return kind;
    // The line's open and digit cells as words; a line has at most 64 cells here.
    auto lineAt = [&](bool across) {
        std::uint64_t open = 0;
        std::uint64_t digits = 0;
        // Going from the last cell to the first leaves cell i at bit i. Digit, block, undecided
        // gives open 101 and digits 001 in binary.
        for (int i = (across ? columns : rows) - 1; i >= 0; --i) {
            const std::uint8_t k = across ? cellAt(row, i).kind : cellAt(i, column).kind;
            open = open << 1 | (k != LayoutBlock);
            digits = digits << 1 | (k == LayoutDigit);
        }
        const LineOptions options = lineOptions(open, digits, minFieldSize, maxFieldSize);
        const int position = across ? column : row;
        return static_cast<std::uint8_t>(((options.mayBeDigit >> position) & 1) * MayBeDigit |
                                         ((options.mayBeBlock >> position) & 1) * MayBeBlock);
    };
    const std::uint8_t across = lineAt(true);
    // A kind must suit both lines: 3 across and 2 down leave 2, a forced block, while 1 and 2
    // leave 0, a dead end.
    return across == 0 ? 0 : static_cast<std::uint8_t>(across & lineAt(false));
}

std::uint8_t LayoutGrid::cellOptionsAt(std::uint16_t index) const
{
    const int row = index / columns;
    return cellOptions(row, index - row * columns);
}

// Adds to counter without resetting it and leaves its visited marks set, so a second call counts
// only cells not reached before.
void LayoutGrid::countReachableDigits(int row, int column, std::uint16_t& counter)
{
    // An explicit stack instead of one level of recursion per cell; the cells reached are the same.
    auto enterable = [&](int r, int c) {
        return r >= 0 && r < rows && c >= 0 && c < columns && cellAt(r, c).kind != LayoutBlock &&
               cellAt(r, c).visited == 0;
    };
    if (!enterable(row, column))
        return;
    std::vector<std::uint16_t> toVisit{static_cast<std::uint16_t>(row * columns + column)};
    cells[toVisit.back()].visited = 1;
    while (!toVisit.empty()) {
        const int index = toVisit.back();
        toVisit.pop_back();
        // Undecided cells are crossed but not counted, so digits joined only through them still
        // count as connected.
        if (cells[index].kind == LayoutDigit)
            ++counter;
        const int r = index / columns;
        const int c = index - r * columns;
        for (const auto& [nr, nc] :
             {std::pair{r - 1, c}, std::pair{r + 1, c}, std::pair{r, c - 1}, std::pair{r, c + 1}})
            if (enterable(nr, nc)) {
                // Marked when pushed, not when popped, so a cell with several reached neighbours
                // enters the stack once.
                cellAt(nr, nc).visited = 1;
                toVisit.push_back(static_cast<std::uint16_t>(nr * columns + nc));
            }
    }
}

// Undoes the forced entries (flag 0) down to the latest free choice and flips that. From A(1),
// B(0), C(0), cells B and C become undecided and A(0) remains with its other kind. A free choice
// must be on the stack, since nothing else ends the loop.
void LayoutGrid::backtrack()
{
    ++backtrackCount;
    ChoiceEntry<LayoutCell> entry = choiceStack->pop();
    while (entry.flag == 0) {
        if (entry.cell->kind == LayoutDigit)
            --digitCount;
        else
            --blockCount;
        entry.cell->kind = Undecided;
        entry = choiceStack->pop();
    }
    if (entry.cell->kind == LayoutDigit) {
        entry.cell->kind = LayoutBlock;
        --digitCount;
        ++blockCount;
    } else {
        entry.cell->kind = LayoutDigit;
        --blockCount;
        ++digitCount;
    }
    // Pushed with flag 0, as both kinds have now been tried: the next dead end goes past this cell
    // to an earlier choice. It takes its old place, where LayoutSearch::backtrack looks for it.
    choiceStack->push(entry.cell, 0);
}

void LayoutGrid::startSearch(std::uint16_t minField, std::uint16_t maxField, std::uint8_t lakesBanned,
                             bool halfTurn)
{
    // Tested before anything is stored, so a throw leaves the grid unchanged.
    if (rows > LayoutSearch::MaxLine || columns > LayoutSearch::MaxLine)
        throw std::length_error("layout grid too large for the layout search");
    // Only the lowest bit counts: 2 leaves lakes allowed.
    noLakes = lakesBanned & 1;
    symmetric = halfTurn;
    minFieldSize = minField;
    maxFieldSize = maxField;
    digitCount = 0;
    blockCount = 0;
    backtrackCount = 0;
    // One entry per cell is enough, since a cell is pushed when decided and a flip replaces its
    // entry.
    choiceStack = std::make_unique<ChoiceStack<LayoutCell>>(cellCount);
    for (LayoutCell& cell : cells)
        cell.kind = Undecided;
}

LayoutGrid LayoutGrid::patternCopy() const
{
    // The copy starts with no choice stack and with default search settings and counts.
    LayoutGrid copy(rows, columns);
    copy.cells = cells;
    return copy;
}

bool LayoutGrid::generateLayout(std::uint16_t percentage, std::uint16_t minField, std::uint16_t maxField,
                                std::uint8_t lakesBanned, const ProgressCallback& progress,
                                RandomSource& random)
{
    // Must precede the LayoutSearch, whose constructor reads noLakes and symmetric to size its
    // tables.
    startSearch(minField, maxField, lakesBanned);
    // An empty grid has nothing to decide (and no cell for the first free choice).
    if (cellCount == 0) {
        endSearch();
        return true;
    }
    LayoutSearch search(*this);
    const bool completed = search.run(DigitRatio(percentage), progress, random);
    // Abandoning may still backtrack, so it has to come before endSearch releases the stack.
    if (!completed)
        search.abandon();
    endSearch();
    return completed;
}

} // namespace kelvar
