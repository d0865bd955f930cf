// The working state of one fillHardCells run: the same choices, forcings and undos as the plain
// search, but each propagation pass jumps straight to the cells that are empty with at most one
// allowed digit, a set kept up to date for the cells whose runs a digit entered or left.
#pragma once

#include "IndexSet.h"
#include "SolutionGrid.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kelvar {

class HardCellSearch {
public:
    // Expects grid.choiceStack made with room for the whole list.
    HardCellSearch(SolutionGrid& grid, std::span<SolutionCell*> list);

    void run(RandomSource& random);

private:
    void place(std::size_t position, std::uint8_t digit);
    void undo();
    void restart();
    void refresh(std::size_t position);
    std::size_t positionOf(const SolutionCell* cell) const;

    static constexpr std::uint16_t NoPosition = 0xFFFF;

    SolutionGrid& grid;
    std::span<SolutionCell*> list;
    // Chains of list positions through each clue's runs: first member by clue index, next member
    // by position.
    std::vector<std::uint16_t> firstAcross;
    std::vector<std::uint16_t> firstDown;
    std::vector<std::uint16_t> nextAcross;
    std::vector<std::uint16_t> nextDown;
    std::vector<std::uint16_t> positions; // list position by cell index
    IndexSet empty;
    IndexSet critical; // empty, with at most one allowed digit
};

} // namespace kelvar
