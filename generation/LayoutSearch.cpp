// The layout search's working state; see LayoutSearch.h.
#include "LayoutSearch.h"

#include "BitWords.h"
#include "LineOptions.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace kelvar {

namespace {

std::uint64_t reverseBits(std::uint64_t x)
{
    x = ((x >> 1) & 0x5555555555555555u) | ((x & 0x5555555555555555u) << 1);
    x = ((x >> 2) & 0x3333333333333333u) | ((x & 0x3333333333333333u) << 2);
    x = ((x >> 4) & 0x0F0F0F0F0F0F0F0Fu) | ((x & 0x0F0F0F0F0F0F0F0Fu) << 4);
    return __builtin_bswap64(x);
}

// The cells of open from each seed upwards to the end of its run: the carry of open + seeds runs
// through exactly those.
std::uint64_t fillUp(std::uint64_t seeds, std::uint64_t open)
{
    return (((open + seeds) ^ open) | seeds) & open;
}

// The whole runs of open that hold a seed.
std::uint64_t spread(std::uint64_t seeds, std::uint64_t open)
{
    return fillUp(seeds, open) | reverseBits(fillUp(reverseBits(seeds), reverseBits(open)));
}

// reached becomes the cells connected to (row, column) through open cells, row by row.
void fillRegion(const std::vector<std::uint64_t>& open, int row, int column,
                std::vector<std::uint64_t>& reached)
{
    std::fill(reached.begin(), reached.end(), 0);
    const int rows = static_cast<int>(open.size());
    reached[row] = spread(std::uint64_t{1} << column, open[row]);
    std::uint64_t pending = std::uint64_t{1} << row;
    while (pending != 0) {
        const int r = std::countr_zero(pending);
        pending &= pending - 1;
        for (int next : {r - 1, r + 1}) {
            if (next < 0 || next >= rows)
                continue;
            const std::uint64_t seeds = reached[r] & open[next] & ~reached[next];
            if (seeds != 0) {
                reached[next] |= spread(seeds, open[next]);
                pending |= std::uint64_t{1} << next;
            }
        }
    }
}

std::uint64_t lowBits(int count)
{
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// The positions [first, second) of a line that a sweep must cover after the changed cells: the
// whole stretches between blocks that hold them, from the block before the first change to the
// block after the last (a cell's walks never pass a block).
std::pair<int, int> sweepRange(std::uint64_t open, std::uint64_t changed, int length)
{
    const std::uint64_t blocks = lowBits(length) & ~open;
    const int first = std::countr_zero(changed);
    const int last = 63 - std::countl_zero(changed);
    const std::uint64_t before = blocks & lowBits(first);
    const std::uint64_t after = blocks & ~lowBits(last + 1);
    return {before != 0 ? 64 - std::countl_zero(before) : 0, after != 0 ? std::countr_zero(after) : length};
}

} // namespace

LayoutSearch::LayoutSearch(LayoutGrid& layout)
    : grid(layout), across(grid.cellCount), down(grid.cellCount), dirtyRows(lowBits(grid.rows)),
      dirtyColumns(lowBits(grid.columns)), undecidedRows(grid.rows, lowBits(grid.columns)),
      acrossFreeRows(grid.rows, 0), downFreeRows(grid.rows, 0), openRows(grid.rows, lowBits(grid.columns)),
      digitRows(grid.rows, 0), reachedRows(grid.rows, lowBits(grid.columns)), reachedValid(true),
      openColumns(grid.columns, lowBits(grid.rows)), changedInRow(grid.rows, lowBits(grid.columns)),
      changedInColumn(grid.columns, lowBits(grid.rows))
{
    // All cells undecided: the region of cell 0 is the whole grid.
    if (grid.noLakes) {
        choiceRegions.resize(std::size_t{grid.cellCount} * grid.rows);
        choiceRegionStarts.resize(grid.cellCount);
    }
}

bool LayoutSearch::run(const DigitRatio& ratio, const ProgressCallback& progress, RandomSource& random)
{
    for (;;) {
        makeFreeChoice(ratio, random);
        bool changed;
        do {
            changed = goOn && propagate(progress);
            if (grid.noLakes && reconnect())
                changed = true;
        } while (changed);
        if (!goOn || grid.digitCount + grid.blockCount >= grid.cellCount)
            return goOn;
    }
}

void LayoutSearch::makeFreeChoice(const DigitRatio& ratio, RandomSource& random)
{
    const int open = grid.cellCount - grid.digitCount - grid.blockCount;
    int n = random.next() % open;
    int row = 0;
    for (; n >= countBits(undecidedRows[row]); ++row)
        n -= countBits(undecidedRows[row]);
    const auto chosen = static_cast<std::uint16_t>(row * grid.columns + nthBit(undecidedRows[row], n));
    if (grid.noLakes) {
        // A free choice follows a passing No Lakes test, so the region is known here; a
        // backtrack that flips this choice comes back to this very state.
        const std::uint16_t depth = grid.choiceStack->top;
        std::copy(reachedRows.begin(), reachedRows.end(),
                  choiceRegions.begin() + std::ptrdiff_t{depth} * grid.rows);
        choiceRegionStarts[depth] = regionStart;
    }
    decide(chosen, ratio.favoursBlock(grid.digitCount, grid.blockCount) ? LayoutBlock : LayoutDigit, 1);
}

bool LayoutSearch::propagate(const ProgressCallback& progress)
{
    refreshOptions();
    const std::uint16_t j = firstNotFree();
    if (j == grid.cellCount)
        return false;
    const std::uint8_t options = across[j] & down[j];
    if (options == 0) {
        backtrack();
        return true;
    }
    if (progress && !progress(grid.digitCount, grid.blockCount)) {
        goOn = false;
        return false;
    }
    decide(j, options, 0);
    return true;
}

bool LayoutSearch::reconnect()
{
    const bool connected = reachedValid ? !digitOutside : digitsConnected();
    if (connected)
        return false;
    backtrack();
    return true;
}

bool LayoutSearch::digitsConnected()
{
    reachedValid = true;
    digitOutside = false;
    const auto firstOpen =
        std::find_if(openRows.begin(), openRows.end(), [](std::uint64_t row) { return row != 0; });
    if (firstOpen == openRows.end()) {
        std::fill(reachedRows.begin(), reachedRows.end(), 0);
        return grid.digitCount == 0;
    }
    const int row = static_cast<int>(firstOpen - openRows.begin());
    const int column = std::countr_zero(*firstOpen);
    regionStart = static_cast<std::uint16_t>(row * grid.columns + column);
    fillRegion(openRows, row, column, reachedRows);
    // The count reaches digitCount exactly when no digit cell lies outside the region.
    for (std::size_t r = 0; r < reachedRows.size(); ++r)
        if ((digitRows[r] & ~reachedRows[r]) != 0)
            return false;
    return true;
}

void LayoutSearch::decide(std::uint16_t index, std::uint8_t kind, std::uint8_t flag)
{
    grid.choiceStack->push(&grid.cells[index], flag);
    grid.cells[index].kind = kind;
    ++(kind == LayoutDigit ? grid.digitCount : grid.blockCount);
    noteRegion(index);
    noteKind(index);
}

void LayoutSearch::noteRegion(std::uint16_t index)
{
    if (!grid.noLakes || !reachedValid)
        return;
    if (grid.cells[index].kind == LayoutBlock) {
        reachedValid = keepsRegion(index);
        return;
    }
    const int row = index / grid.columns;
    const int column = index - row * grid.columns;
    if (((reachedRows[row] >> column) & 1) == 0)
        digitOutside = true;
}

bool LayoutSearch::keepsRegion(std::uint16_t index)
{
    const int row = index / grid.columns;
    const int column = index - row * grid.columns;
    const std::uint64_t bit = std::uint64_t{1} << column;
    if ((reachedRows[row] & bit) == 0)
        return true;
    if (index == regionStart)
        return false;
    // The ring of eight cells around the new block, clockwise from the upper left; its edge
    // neighbours are the odd places. When every open edge neighbour lies on one open arc of the
    // ring, paths through the cell can go round it, so the region only loses this cell.
    static constexpr int ringRow[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
    static constexpr int ringColumn[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
    bool open[8];
    for (int i = 0; i < 8; ++i) {
        const int r = row + ringRow[i];
        const int c = column + ringColumn[i];
        open[i] = r >= 0 && r < grid.rows && c >= 0 && c < grid.columns && ((openRows[r] >> c) & 1) != 0;
    }
    int arcsWithEdge = 0; // stays 0 when the whole ring is open: one arc
    for (int i = 0; i < 8; ++i) {
        if (!open[i] || open[(i + 7) % 8])
            continue;
        bool edge = false;
        for (int j = i; open[j % 8] && j < i + 8; ++j)
            edge = edge || j % 2 == 1;
        arcsWithEdge += edge;
    }
    if (arcsWithEdge > 1)
        return false;
    reachedRows[row] &= ~bit;
    return true;
}

void LayoutSearch::backtrack()
{
    const std::uint16_t oldTop = grid.choiceStack->top;
    grid.backtrack();
    // The popped entries stay in the array, so they name the cells that changed.
    const LayoutCell* cells = grid.cells.data();
    const auto flipped = static_cast<std::uint16_t>(grid.choiceStack->top - 1);
    for (std::uint16_t k = flipped; k < oldTop; ++k)
        noteKind(static_cast<std::uint16_t>(grid.choiceStack->entries[k].cell - cells));
    if (!grid.noLakes)
        return;
    // Back to the state of the flipped choice, whose region was kept, with its other value.
    const auto region = choiceRegions.begin() + std::ptrdiff_t{flipped} * grid.rows;
    std::copy(region, region + grid.rows, reachedRows.begin());
    regionStart = choiceRegionStarts[flipped];
    reachedValid = true;
    digitOutside = false;
    noteRegion(static_cast<std::uint16_t>(grid.choiceStack->entries[flipped].cell - cells));
}

void LayoutSearch::noteKind(std::uint16_t index)
{
    const int row = index / grid.columns;
    const int column = index - row * grid.columns;
    const std::uint8_t kind = grid.cells[index].kind;
    const std::uint64_t bit = std::uint64_t{1} << column;
    undecidedRows[row] = kind == Undecided ? undecidedRows[row] | bit : undecidedRows[row] & ~bit;
    openRows[row] = kind == LayoutBlock ? openRows[row] & ~bit : openRows[row] | bit;
    digitRows[row] = kind == LayoutDigit ? digitRows[row] | bit : digitRows[row] & ~bit;
    const std::uint64_t rowBit = std::uint64_t{1} << row;
    openColumns[column] = kind == LayoutBlock ? openColumns[column] & ~rowBit : openColumns[column] | rowBit;
    changedInRow[row] |= bit;
    changedInColumn[column] |= rowBit;
    dirtyRows |= rowBit;
    dirtyColumns |= bit;
}

void LayoutSearch::refreshOptions()
{
    const int columns = grid.columns;
    const int rows = grid.rows;
    const LayoutCell* cells = grid.cells.data();
    constexpr std::uint8_t free = MayBeDigit | MayBeBlock;
    for (std::uint64_t pending = dirtyRows; pending != 0; pending &= pending - 1) {
        const int row = std::countr_zero(pending);
        // Plain names rather than a structured binding: the lambdas below capture them.
        const auto [rowFrom, rowTo] = sweepRange(openRows[row], changedInRow[row], columns);
        const int from = rowFrom, to = rowTo;
        std::uint8_t* line = &across[row * columns];
        std::uint64_t freeBits = 0;
        sweepLine(&cells[row * columns + from], 1, to - from, grid.minFieldSize, grid.maxFieldSize,
                  [&](int position, std::uint8_t options) {
                      line[from + position] = options;
                      freeBits |= std::uint64_t{options == free} << (from + position);
                  });
        acrossFreeRows[row] = (acrossFreeRows[row] & ~(lowBits(to) & ~lowBits(from))) | freeBits;
        changedInRow[row] = 0;
    }
    for (std::uint64_t pending = dirtyColumns; pending != 0; pending &= pending - 1) {
        const int column = std::countr_zero(pending);
        const auto [columnFrom, columnTo] = sweepRange(openColumns[column], changedInColumn[column], rows);
        const int from = columnFrom, to = columnTo;
        const std::uint64_t bit = std::uint64_t{1} << column;
        for (int row = from; row < to; ++row)
            downFreeRows[row] &= ~bit;
        sweepLine(&cells[from * columns + column], columns, to - from, grid.minFieldSize, grid.maxFieldSize,
                  [&](int position, std::uint8_t options) {
                      down[(from + position) * columns + column] = options;
                      if (options == free)
                          downFreeRows[from + position] |= bit;
                  });
        changedInColumn[column] = 0;
    }
    dirtyRows = 0;
    dirtyColumns = 0;
}

std::uint16_t LayoutSearch::firstNotFree() const
{
    for (std::size_t row = 0; row < undecidedRows.size(); ++row) {
        const std::uint64_t notFree = undecidedRows[row] & ~(acrossFreeRows[row] & downFreeRows[row]);
        if (notFree != 0)
            return static_cast<std::uint16_t>(row * grid.columns + std::countr_zero(notFree));
    }
    return grid.cellCount;
}

} // namespace kelvar
