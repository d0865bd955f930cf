// The layout search's working state; see LayoutSearch.h.
#include "LayoutSearch.h"

#include "BitWords.h"
#include "LineOptions.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kelvar {

namespace {

// The cells of open from each seed downwards to the start of its stretch, for lines of at most
// 32 cells: each step doubles the distance that the seeds have been carried over open cells.
std::uint64_t fillDown(std::uint64_t seeds, std::uint64_t open)
{
    for (int step = 1; step < 32; step *= 2) {
        seeds |= open & (seeds >> step);
        open &= open >> step;
    }
    return seeds;
}

// The whole runs of open that hold a seed; seeds is a subset of open.
std::uint64_t spread(std::uint64_t seeds, std::uint64_t open)
{
    return fillUp(seeds, open) | fillDown(seeds, open);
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

// Whether a ring of open cells (bit i: place i clockwise from the upper left; the edge neighbours
// are the odd places) has open edge neighbours on more than one open arc. When it has not, paths
// through the middle cell can go round it, so a block there only takes that cell off its region.
constexpr std::array<bool, 256> ringSplitTable()
{
    std::array<bool, 256> splits{};
    for (unsigned ring = 0; ring < 256; ++ring) {
        auto open = [&](int i) { return ((ring >> (i % 8)) & 1) != 0; };
        int arcsWithEdge = 0; // stays 0 when the whole ring is open: one arc
        for (int i = 0; i < 8; ++i) {
            if (!open(i) || open(i + 7))
                continue;
            bool edge = false;
            for (int j = i; open(j) && j < i + 8; ++j)
                edge = edge || j % 2 == 1;
            arcsWithEdge += edge;
        }
        splits[ring] = arcsWithEdge > 1;
    }
    return splits;
}

constexpr std::array<bool, 256> ringSplits = ringSplitTable();

std::uint64_t lowBits(int count)
{
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

} // namespace

LayoutSearch::LayoutSearch(LayoutGrid& layout)
    : grid(layout), dirtyRows(lowBits(grid.rows)), dirtyColumns(lowBits(grid.columns)),
      undecidedRows(grid.rows, lowBits(grid.columns)), acrossDigitRows(grid.rows, 0),
      acrossBlockRows(grid.rows, 0), downFreeRows(grid.rows, 0), openRows(grid.rows, lowBits(grid.columns)),
      digitRows(grid.rows, 0), reachedRows(grid.rows, lowBits(grid.columns)),
      partnerDecidedRows(grid.symmetric ? grid.rows : 0, 0), reachedValid(true),
      openColumns(grid.columns, lowBits(grid.rows)), digitColumns(grid.columns, 0),
      downDigitColumns(grid.columns, 0), downBlockColumns(grid.columns, 0)
{
    // All cells undecided: the region of cell 0 is the whole grid.
    if (grid.noLakes) {
        choiceRegions.resize(std::size_t{grid.cellCount} * grid.rows);
        choiceRegionStarts.resize(grid.cellCount);
    }
}

bool LayoutSearch::run(const DigitRatio& ratio, const ProgressCallback& progress, RandomSource& random)
{
    bool resumed = paused;
    if (paused) {
        paused = false;
        decide(pausedCell, pausedOptions, 0);
    }
    for (;;) {
        if (!resumed)
            makeFreeChoice(ratio, random);
        if (!settle(progress, resumed))
            return false;
        resumed = false;
        if (grid.digitCount + grid.blockCount >= grid.cellCount)
            return true;
    }
}

void LayoutSearch::abandon()
{
    // A stopped search still restores its region's connection before it leaves the grid.
    while (grid.noLakes && reconnect()) {
    }
}

bool LayoutSearch::settle(const ProgressCallback& progress, bool resumed)
{
    for (bool changed = true; changed;) {
        if (resumed) {
            resumed = false;
        } else {
            const Pass pass = propagate(progress);
            if (pass == Pass::Paused)
                return false;
            changed = pass == Pass::Changed;
        }
        if (grid.noLakes && reconnect())
            changed = true;
    }
    return true;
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

LayoutSearch::Pass LayoutSearch::propagate(const ProgressCallback& progress)
{
    refreshOptions();
    const std::uint16_t j = firstNotFree();
    if (j == grid.cellCount)
        return Pass::Settled;
    const std::uint8_t options = optionsAt(j);
    if (options == 0) {
        backtrack();
        return Pass::Changed;
    }
    if (progress && !progress(grid.digitCount, grid.blockCount)) {
        paused = true;
        pausedCell = j;
        pausedOptions = options;
        return Pass::Paused;
    }
    decide(j, options, 0);
    return Pass::Changed;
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
    // The ring of open cells round the new block, as ringSplits takes it; each row's three cells
    // (column - 1 to column + 1) come out of its word in the lowest bits.
    auto three = [&](int r) {
        return r < 0 || r >= grid.rows ? 0u : static_cast<unsigned>(((openRows[r] << 1) >> column) & 7);
    };
    static constexpr unsigned reversed[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const unsigned middle = three(row);
    const unsigned ring =
        three(row - 1) | (middle & 4) << 1 | reversed[three(row + 1)] << 4 | (middle & 1) << 7;
    if (ringSplits[ring])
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
    digitColumns[column] =
        kind == LayoutDigit ? digitColumns[column] | rowBit : digitColumns[column] & ~rowBit;
    dirtyRows |= rowBit;
    dirtyColumns |= bit;
    if (grid.symmetric) {
        const std::uint64_t partnerBit = std::uint64_t{1} << (grid.columns - 1 - column);
        std::uint64_t& partnerRow = partnerDecidedRows[grid.rows - 1 - row];
        partnerRow = kind == Undecided ? partnerRow & ~partnerBit : partnerRow | partnerBit;
    }
}

void LayoutSearch::refreshOptions()
{
    const int minField = grid.minFieldSize;
    const int maxField = grid.maxFieldSize;
    for (std::uint64_t pending = dirtyRows; pending != 0; pending &= pending - 1) {
        const int row = std::countr_zero(pending);
        const LineOptions options = lineOptions(openRows[row], digitRows[row], minField, maxField);
        acrossDigitRows[row] = options.mayBeDigit;
        acrossBlockRows[row] = options.mayBeBlock;
    }
    for (std::uint64_t pending = dirtyColumns; pending != 0; pending &= pending - 1) {
        const int column = std::countr_zero(pending);
        const LineOptions options =
            lineOptions(openColumns[column], digitColumns[column], minField, maxField);
        // Only the rows whose free bit changed are touched.
        const std::uint64_t wasFree = downDigitColumns[column] & downBlockColumns[column];
        const std::uint64_t bit = std::uint64_t{1} << column;
        for (std::uint64_t changed = wasFree ^ (options.mayBeDigit & options.mayBeBlock); changed != 0;
             changed &= changed - 1)
            downFreeRows[std::countr_zero(changed)] ^= bit;
        downDigitColumns[column] = options.mayBeDigit;
        downBlockColumns[column] = options.mayBeBlock;
    }
    dirtyRows = 0;
    dirtyColumns = 0;
}

std::uint8_t LayoutSearch::optionsAt(std::uint16_t index) const
{
    const int row = index / grid.columns;
    const int column = index - row * grid.columns;
    const std::uint64_t digit = (acrossDigitRows[row] >> column) & (downDigitColumns[column] >> row) & 1;
    const std::uint64_t block = (acrossBlockRows[row] >> column) & (downBlockColumns[column] >> row) & 1;
    const auto options = static_cast<std::uint8_t>(digit * MayBeDigit | block * MayBeBlock);
    if (!grid.symmetric || ((partnerDecidedRows[row] >> column) & 1) == 0)
        return options;
    // A decided kind is the one option it leaves.
    return static_cast<std::uint8_t>(options & grid.cells[grid.cellCount - 1 - index].kind);
}

std::uint16_t LayoutSearch::firstNotFree() const
{
    for (std::size_t row = 0; row < undecidedRows.size(); ++row) {
        std::uint64_t free = acrossDigitRows[row] & acrossBlockRows[row] & downFreeRows[row];
        if (grid.symmetric)
            free &= ~partnerDecidedRows[row];
        const std::uint64_t notFree = undecidedRows[row] & ~free;
        if (notFree != 0)
            return static_cast<std::uint16_t>(row * grid.columns + std::countr_zero(notFree));
    }
    return grid.cellCount;
}

} // namespace kelvar
