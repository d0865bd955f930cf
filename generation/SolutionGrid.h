// A solved puzzle: the layout with a clue border, every digit cell filled, every clue summed.
#pragma once

#include "ChoiceStack.h"
#include "LayoutGrid.h"
#include "RandomSource.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kelvar {

using DigitMask = std::uint16_t;
constexpr DigitMask AllDigits = 511;
constexpr std::uint8_t NoSum = 200;
constexpr std::uint8_t NoDigit = 10;
// The backtracks a fill may make before a dead end starts it afresh: the complete search is
// heavy-tailed, and an unlucky fill would otherwise run for hours.
constexpr std::uint32_t BacktracksBeforeRestart = 10000;

enum SolutionKind : std::int32_t { SolutionDigit = 1, SolutionClue = 2 };

constexpr DigitMask digitBit(unsigned digit)
{
    return static_cast<DigitMask>(1u << (digit - 1));
}

struct SolutionCell {
    std::int32_t kind = 0;

    // A digit cell's fields.
    DigitMask candidates = 0;
    std::uint8_t digit = 0;
    SolutionCell* horzClue = nullptr;
    SolutionCell* vertClue = nullptr;

    // A clue cell's fields.
    DigitMask horzFree = 0;
    DigitMask vertFree = 0;
    std::uint8_t horzSum = 0;
    std::uint8_t vertSum = 0;
    std::uint8_t horzLength = 0;
    std::uint8_t vertLength = 0;
};

class SolutionGrid {
public:
    SolutionGrid(std::uint16_t rows, std::uint16_t columns);
    // Cells point at one another, so the array must never be copied; moving keeps it in place.
    SolutionGrid(const SolutionGrid&) = delete;
    SolutionGrid& operator=(const SolutionGrid&) = delete;
    SolutionGrid(SolutionGrid&&) = default;
    SolutionGrid& operator=(SolutionGrid&&) = default;

    SolutionCell& cellAt(int row, int column) { return cells[row * columnCount + column]; }
    const SolutionCell& cellAt(int row, int column) const { return cells[row * columnCount + column]; }

    void fillHardCells(std::span<SolutionCell*> list, RandomSource& random);
    void undoLastChoice();
    // Empties every cell of the list with full candidates and an empty stack, for a fresh attempt.
    void restartHardCells(std::span<SolutionCell*> list);

    std::uint16_t columnCount;
    std::uint16_t rowCount;
    std::uint16_t cellCount;
    std::unique_ptr<GroupedChoiceStack<SolutionCell>> choiceStack;
    std::vector<SolutionCell> cells;
    // How often the fill of this grid started afresh; for measurements, never printed.
    std::uint32_t restartCount = 0;
};

// Throws std::invalid_argument for a layout with a run longer than 9 cells, which no filling fits.
SolutionGrid buildSolution(const LayoutGrid& layout, RandomSource& random);

std::uint8_t pickWeightedDigit(DigitMask mask, RandomSource& random);
std::uint16_t countDigits(DigitMask mask);
std::uint8_t nthDigit(DigitMask mask, std::uint8_t n);
// Larger run-length sums first; as a three-way result, b's key minus a's key.
int compareRunLengthSums(const SolutionCell* a, const SolutionCell* b);

} // namespace kelvar
