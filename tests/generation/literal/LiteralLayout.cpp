// The literal layout search; see LiteralLayout.h.
#include "LiteralLayout.h"

#include "generation/DigitRatio.h"

namespace kelvar::literal {

namespace {

// What one walk from a cell to the nearest block or edge finds: span counts the cells before that
// stop, fixed the digits directly next to the start, digitsSeen the digits anywhere in the span.
// Walking over digit, digit, undecided, digit, block gives span 4, fixed 2 and digitsSeen 3. The
// starting cell is in none of the counts.
struct Scan {
    int span = 0;
    int fixed = 0;
    int digitsSeen = 0;
};

Scan scan(const LayoutGrid& grid, int row, int column, int rowStep, int columnStep)
{
    Scan result;
    bool undecidedMet = false;
    for (int r = row + rowStep, c = column + columnStep;
         r >= 0 && r < grid.rows && c >= 0 && c < grid.columns; r += rowStep, c += columnStep) {
        const std::uint8_t kind = grid.cellAt(r, c).kind;
        if (kind == LayoutBlock)
            break;
        ++result.span;
        if (kind == Undecided) {
            undecidedMet = true;
        } else {
            ++result.digitsSeen;
            if (!undecidedMet)
                ++result.fixed;
        }
    }
    return result;
}

// A digit here joins the fixed runs on both sides, and that run must not exceed the maximum: 4 and
// 5 fixed digits make 10, too long for a maximum of 9. The two spans plus this cell are the
// longest run still possible, so they must reach the minimum.
bool mayBeDigit(const Scan& a, const Scan& b, int minFieldSize, int maxFieldSize)
{
    return a.fixed + b.fixed + 1 <= maxFieldSize && a.span + b.span + 1 >= minFieldSize;
}

bool mayBeBlock(const Scan& a, const Scan& b, int minFieldSize)
{
    // A block here cuts each side off at its present span. A short side is acceptable while it
    // holds no digit, since its cells can still all become blocks.
    auto strands = [&](const Scan& s) { return s.span < minFieldSize && s.digitsSeen > 0; };
    return !strands(a) && !strands(b);
}

} // namespace

std::uint8_t cellOptions(const LayoutGrid& grid, int row, int column)
{
    const std::uint8_t kind = grid.cellAt(row, column).kind;
    if (kind != Undecided)
        return kind;
    const Scan right = scan(grid, row, column, 0, 1);
    const Scan left = scan(grid, row, column, 0, -1);
    const bool digitAcross = mayBeDigit(left, right, grid.minFieldSize, grid.maxFieldSize);
    const bool blockAcross = mayBeBlock(left, right, grid.minFieldSize);
    // The column can only take options away, so the two vertical walks are skipped once the row
    // leaves none.
    if (!digitAcross && !blockAcross)
        return 0;
    const Scan down = scan(grid, row, column, 1, 0);
    const Scan up = scan(grid, row, column, -1, 0);
    std::uint8_t result = 0;
    if (digitAcross && mayBeDigit(up, down, grid.minFieldSize, grid.maxFieldSize))
        result |= MayBeDigit;
    if (blockAcross && mayBeBlock(up, down, grid.minFieldSize))
        result |= MayBeBlock;
    return result;
}

std::uint8_t cellOptionsAt(const LayoutGrid& grid, std::uint16_t index)
{
    const int row = index / grid.columns;
    return cellOptions(grid, row, index - row * grid.columns);
}

// Flood fill that passes through undecided cells as well as digits but counts only digits. The
// caller must clear every visited flag and zero the counter first.
void countReachableDigits(LayoutGrid& grid, int row, int column, std::uint16_t& counter)
{
    if (row < 0 || row >= grid.rows || column < 0 || column >= grid.columns)
        return;
    LayoutCell& cell = grid.cellAt(row, column);
    if (cell.kind == LayoutBlock || cell.visited != 0)
        return;
    // Marked before the recursion, or two neighbours would call each other without end.
    cell.visited = 1;
    if (cell.kind == LayoutDigit)
        ++counter;
    countReachableDigits(grid, row - 1, column, counter);
    countReachableDigits(grid, row + 1, column, counter);
    countReachableDigits(grid, row, column - 1, counter);
    countReachableDigits(grid, row, column + 1, counter);
}

bool generateLayout(LayoutGrid& grid, std::uint16_t percentage, std::uint16_t minFieldSize,
                    std::uint16_t maxFieldSize, std::uint8_t noLakes, const ProgressCallback& progress,
                    RandomSource& random)
{
    grid.noLakes = noLakes & 1;
    grid.minFieldSize = minFieldSize;
    grid.maxFieldSize = maxFieldSize;
    grid.digitCount = 0;
    grid.blockCount = 0;
    grid.backtrackCount = 0;
    // The double comparison "digits > blocks * ratio", evaluated as IEEE doubles on every build.
    const DigitRatio ratio(percentage);
    bool goOn = true;
    grid.choiceStack = std::make_unique<ChoiceStack<LayoutCell>>(grid.cellCount);
    std::vector<LayoutCell>& cells = grid.cells;
    for (LayoutCell& cell : cells)
        cell.kind = Undecided;

    for (;;) {
        const int undecided = grid.cellCount - grid.digitCount - grid.blockCount;
        int n = random.next() % undecided;
        LayoutCell* chosen = nullptr;
        // n counts down on undecided cells only, because the kind is tested first. With 5
        // undecided cells and a random 13, n is 3 and the fourth undecided cell is taken.
        for (LayoutCell& cell : cells)
            if (cell.kind == Undecided && n-- == 0) {
                chosen = &cell;
                break;
            }
        grid.choiceStack->push(chosen, 1);
        if (ratio.favoursBlock(grid.digitCount, grid.blockCount)) {
            chosen->kind = LayoutBlock;
            ++grid.blockCount;
        } else {
            chosen->kind = LayoutDigit;
            ++grid.digitCount;
        }

        bool changed;
        do {
            changed = false;
            // The scan stops at the first change and starts over, because a new digit or block can
            // alter the options of earlier cells.
            for (std::uint16_t j = 0; j < grid.cellCount && goOn; ++j) {
                if (cells[j].kind != Undecided)
                    continue;
                const std::uint8_t options = cellOptionsAt(grid, j);
                if (options == 0) {
                    grid.backtrack();
                    changed = true;
                    break;
                }
                if (options == (MayBeDigit | MayBeBlock))
                    continue;
                // Asked before each forced cell, not for random choices. After a refusal no more
                // cells are forced, but the No Lakes test below still runs.
                if (progress && !progress(grid.digitCount, grid.blockCount)) {
                    goOn = false;
                    break;
                }
                grid.choiceStack->push(&cells[j], 0);
                // The one remaining option is stored as the kind, so each option bit must equal
                // its kind's value.
                cells[j].kind = options;
                ++(options == LayoutDigit ? grid.digitCount : grid.blockCount);
                changed = true;
                break;
            }
            if (grid.noLakes) {
                std::uint16_t first = 0;
                while (first < grid.cellCount && cells[first].kind == LayoutBlock)
                    ++first;
                for (LayoutCell& cell : cells)
                    cell.visited = 0;
                std::uint16_t counter = 0;
                if (first < grid.cellCount)
                    countReachableDigits(grid, first / grid.columns, first % grid.columns, counter);
                // Fewer digits reached than placed means blocks cut some off from the starting
                // cell. A grid of blocks alone passes with 0 against 0.
                if (counter < grid.digitCount) {
                    grid.backtrack();
                    changed = true;
                }
            }
        } while (changed);

        if (!goOn || grid.digitCount + grid.blockCount >= grid.cellCount)
            break;
    }
    grid.choiceStack.reset();
    return goOn;
}

} // namespace kelvar::literal
