// The layout grid, its template hand-over and the layout search.
#include "LayoutGrid.h"

#include <cstdio>

namespace kelvar {

namespace {

// Walks away from a cell until a block or the edge; see cellOptions.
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

bool mayBeDigit(const Scan& a, const Scan& b, int minFieldSize, int maxFieldSize)
{
    return a.fixed + b.fixed + 1 <= maxFieldSize && a.span + b.span + 1 >= minFieldSize;
}

bool mayBeBlock(const Scan& a, const Scan& b, int minFieldSize)
{
    auto strands = [&](const Scan& s) { return s.span < minFieldSize && s.digitsSeen > 0; };
    return !strands(a) && !strands(b);
}

// Checks the runs of 0 bytes along one line of the pattern.
bool runsFit(std::span<const std::uint8_t> pattern, int start, int step, int count)
{
    int run = 0;
    for (int i = 0; i <= count; ++i) {
        if (i < count && pattern[start + i * step] == 0) {
            ++run;
            continue;
        }
        if (run == 1 || run > 9)
            return false;
        run = 0;
    }
    return true;
}

} // namespace

LayoutGrid::LayoutGrid(std::uint16_t rows, std::uint16_t columns)
    : columns(columns), rows(rows), cellCount(static_cast<std::uint16_t>(rows * columns)),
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
    for (int c = 0; c < columns; ++c)
        if (!runsFit(pattern, c, columns, rows))
            return fail("Field size cannot be less than 2 or greater than 9, column no. %d", c + 1);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i].kind = pattern[i] == 0 ? LayoutDigit : LayoutBlock;
    return true;
}

std::uint8_t LayoutGrid::cellOptions(int row, int column) const
{
    const std::uint8_t kind = cellAt(row, column).kind;
    if (kind != Undecided)
        return kind;
    const Scan right = scan(*this, row, column, 0, 1);
    const Scan left = scan(*this, row, column, 0, -1);
    const bool digitAcross = mayBeDigit(left, right, minFieldSize, maxFieldSize);
    const bool blockAcross = mayBeBlock(left, right, minFieldSize);
    if (!digitAcross && !blockAcross)
        return 0;
    const Scan down = scan(*this, row, column, 1, 0);
    const Scan up = scan(*this, row, column, -1, 0);
    std::uint8_t result = 0;
    if (digitAcross && mayBeDigit(up, down, minFieldSize, maxFieldSize))
        result |= MayBeDigit;
    if (blockAcross && mayBeBlock(up, down, minFieldSize))
        result |= MayBeBlock;
    return result;
}

std::uint8_t LayoutGrid::cellOptionsAt(std::uint16_t index) const
{
    const int row = index / columns;
    return cellOptions(row, index - row * columns);
}

void LayoutGrid::countReachableDigits(int row, int column, std::uint16_t& counter)
{
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return;
    LayoutCell& cell = cellAt(row, column);
    if (cell.kind == LayoutBlock || cell.visited != 0)
        return;
    cell.visited = 1;
    if (cell.kind == LayoutDigit)
        ++counter;
    countReachableDigits(row - 1, column, counter);
    countReachableDigits(row + 1, column, counter);
    countReachableDigits(row, column - 1, counter);
    countReachableDigits(row, column + 1, counter);
}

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
    choiceStack->push(entry.cell, 0);
}

bool LayoutGrid::generateLayout(std::uint16_t percentage, std::uint16_t minFieldSize,
                                std::uint16_t maxFieldSize, std::uint8_t noLakes,
                                const ProgressCallback& progress, RandomSource& random)
{
    this->noLakes = noLakes & 1;
    this->minFieldSize = minFieldSize;
    this->maxFieldSize = maxFieldSize;
    digitCount = 0;
    blockCount = 0;
    backtrackCount = 0;
    const double ratio = percentage / (100.0 - percentage);
    bool goOn = true;
    choiceStack = std::make_unique<ChoiceStack<LayoutCell>>(cellCount);
    for (LayoutCell& cell : cells)
        cell.kind = Undecided;

    for (;;) {
        // A free choice among the undecided cells.
        const int undecided = cellCount - digitCount - blockCount;
        int n = random.next() % undecided;
        LayoutCell* chosen = nullptr;
        for (LayoutCell& cell : cells)
            if (cell.kind == Undecided && n-- == 0) {
                chosen = &cell;
                break;
            }
        choiceStack->push(chosen, 1);
        if (digitCount > blockCount * ratio) {
            chosen->kind = LayoutBlock;
            ++blockCount;
        } else {
            chosen->kind = LayoutDigit;
            ++digitCount;
        }

        // Propagation: one forced decision (or one backtrack) per pass.
        bool changed;
        do {
            changed = false;
            for (std::uint16_t j = 0; j < cellCount && goOn; ++j) {
                if (cells[j].kind != Undecided)
                    continue;
                const std::uint8_t options = cellOptionsAt(j);
                if (options == 0) {
                    backtrack();
                    changed = true;
                    break;
                }
                if (options == (MayBeDigit | MayBeBlock))
                    continue;
                if (progress && !progress(digitCount, blockCount)) {
                    goOn = false;
                    break;
                }
                choiceStack->push(&cells[j], 0);
                cells[j].kind = options;
                ++(options == LayoutDigit ? digitCount : blockCount);
                changed = true;
                break;
            }
            if (this->noLakes) {
                std::uint16_t first = 0;
                while (first < cellCount && cells[first].kind == LayoutBlock)
                    ++first;
                for (LayoutCell& cell : cells)
                    cell.visited = 0;
                std::uint16_t counter = 0;
                if (first < cellCount)
                    countReachableDigits(first / columns, first % columns, counter);
                if (counter < digitCount) {
                    backtrack();
                    changed = true; // back to the pass; it resets the flag itself
                }
            }
        } while (changed);

        if (!goOn || digitCount + blockCount >= cellCount)
            break;
    }
    choiceStack.reset();
    return goOn;
}

} // namespace kelvar
