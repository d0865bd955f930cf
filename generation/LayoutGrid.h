// The pattern of digit and block cells that a puzzle is built on, with the layout search that
// decides it and the template hand-over that sets it from a file.
#pragma once

#include "ChoiceStack.h"
#include "RandomSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kelvar {

enum LayoutKind : std::uint8_t { LayoutDigit = 1, LayoutBlock = 2, Undecided = 3 };

// Results of cellOptions: 3 free, 1 must be a digit, 2 must be a block, 0 dead end.
enum : std::uint8_t { MayBeDigit = 1, MayBeBlock = 2 };

struct LayoutCell {
    std::uint8_t visited;
    std::uint8_t kind;
};

// Called with (digitCount, blockCount) before each forced decision; false asks the search to stop.
using ProgressCallback = std::function<bool(std::uint16_t, std::uint16_t)>;

class LayoutGrid {
public:
    LayoutGrid(std::uint16_t rowCount, std::uint16_t columnCount);

    // pattern: cellCount bytes, 0 for a digit cell, anything else for a block. On a field shorter
    // than 2 or longer than 9 the grid is left untouched and message (when given) names the row
    // or column.
    bool applyTemplate(std::span<const std::uint8_t> pattern, std::string* message);

    // Decides every cell; false when progress asked to stop (the decided cells stay). Throws
    // std::length_error for a grid of more than 32 rows or columns.
    bool generateLayout(std::uint16_t percentage, std::uint16_t minField, std::uint16_t maxField,
                        std::uint8_t lakesBanned, const ProgressCallback& progress, RandomSource& random);

    // Sets the grid up for a LayoutSearch: the parameters stored, the stack made, every cell
    // undecided. Throws std::length_error for a grid of more than 32 rows or columns. halfTurn:
    // every cell is decided alike with its partner under a half turn of the grid.
    void startSearch(std::uint16_t minField, std::uint16_t maxField, std::uint8_t lakesBanned,
                     bool halfTurn = false);
    // Releases what only the search needs.
    void endSearch() { choiceStack.reset(); }

    // For grids of at most 64 rows and columns.
    std::uint8_t cellOptions(int row, int column) const;
    std::uint8_t cellOptionsAt(std::uint16_t index) const;
    void countReachableDigits(int row, int column, std::uint16_t& counter);
    void backtrack();

    LayoutCell& cellAt(int row, int column) { return cells[row * columns + column]; }
    const LayoutCell& cellAt(int row, int column) const { return cells[row * columns + column]; }

    // The same rows, columns and cell kinds, for a search or fill of its own.
    LayoutGrid patternCopy() const;

    std::uint16_t columns;
    std::uint16_t rows;
    std::uint16_t cellCount;
    std::unique_ptr<ChoiceStack<LayoutCell>> choiceStack;
    std::vector<LayoutCell> cells;
    std::uint16_t minFieldSize = 0;
    std::uint16_t maxFieldSize = 0;
    std::uint16_t digitCount = 0;
    std::uint16_t blockCount = 0;
    std::uint8_t noLakes = 0;
    bool symmetric = false;
    // Calls of backtrack() in the last generateLayout run, for reports and comparisons.
    std::uint64_t backtrackCount = 0;
};

} // namespace kelvar
