// The hard-cell search's working state; see HardCellSearch.h.
#include "HardCellSearch.h"

#include <bit>

namespace kelvar {

namespace {

DigitMask allowedDigits(const SolutionCell* cell)
{
    return cell->vertClue->vertFree & cell->horzClue->horzFree & cell->candidates;
}

bool atMostOneDigit(DigitMask mask)
{
    return (mask & (mask - 1)) == 0;
}

} // namespace

HardCellSearch::HardCellSearch(SolutionGrid& grid, std::span<SolutionCell*> list)
    : grid(grid), list(list), firstAcross(grid.cellCount, NoPosition), firstDown(grid.cellCount, NoPosition),
      nextAcross(list.size()), nextDown(list.size()), positions(grid.cellCount, NoPosition),
      empty(list.size()), critical(list.size())
{
    const SolutionCell* cells = grid.cells.data();
    for (std::size_t p = 0; p < list.size(); ++p) {
        const SolutionCell* cell = list[p];
        positions[cell - cells] = static_cast<std::uint16_t>(p);
        std::uint16_t& across = firstAcross[cell->horzClue - cells];
        nextAcross[p] = across;
        across = static_cast<std::uint16_t>(p);
        std::uint16_t& down = firstDown[cell->vertClue - cells];
        nextDown[p] = down;
        down = static_cast<std::uint16_t>(p);
    }
    for (std::size_t p = 0; p < list.size(); ++p)
        refresh(p);
}

void HardCellSearch::run(RandomSource& random)
{
    GroupedChoiceStack<SolutionCell>& stack = *grid.choiceStack;
    std::uint32_t undos = 0; // since the fill began or last restarted
    for (;;) {
        const std::size_t open = empty.findFrom(0);
        if (open == IndexSet::None)
            return;
        place(open, pickWeightedDigit(allowedDigits(list[open]), random));
        stack.startGroup();
        stack.pushInGroup(list[open]);

        // A pass visits, in list order, only the cells it would act on; a cell that a forcing
        // makes critical behind the pass waits for the next pass, as it would in a full walk.
        bool changed;
        do {
            changed = false;
            for (std::size_t i = critical.findFrom(0); i != IndexSet::None; i = critical.findFrom(i)) {
                const DigitMask allowed = allowedDigits(list[i]);
                if (allowed == 0 && undos >= BacktracksBeforeRestart) {
                    restart();
                    undos = 0;
                    changed = false;
                    break;
                }
                if (allowed == 0) {
                    undo();
                    ++undos;
                    changed = false;
                    i = 0;
                    continue;
                }
                place(i, static_cast<std::uint8_t>(std::countr_zero(allowed) + 1));
                stack.pushInGroup(list[i]);
                changed = true;
                ++i;
            }
        } while (changed);
    }
}

void HardCellSearch::place(std::size_t position, std::uint8_t digit)
{
    SolutionCell* cell = list[position];
    cell->digit = digit;
    cell->horzClue->horzFree &= static_cast<DigitMask>(~digitBit(digit));
    cell->vertClue->vertFree &= static_cast<DigitMask>(~digitBit(digit));
    empty.erase(position);
    critical.erase(position);
    // A digit only narrows its peers, so marks are only gained here.
    const SolutionCell* cells = grid.cells.data();
    auto mark = [&](std::uint16_t p) {
        const SolutionCell* peer = list[p];
        if (peer->digit == NoDigit && atMostOneDigit(allowedDigits(peer)))
            critical.insert(p);
    };
    for (std::uint16_t p = firstAcross[cell->horzClue - cells]; p != NoPosition; p = nextAcross[p])
        mark(p);
    for (std::uint16_t p = firstDown[cell->vertClue - cells]; p != NoPosition; p = nextDown[p])
        mark(p);
}

void HardCellSearch::undo()
{
    const std::uint16_t oldTop = grid.choiceStack->top;
    grid.undoLastChoice();
    // An undo only widens the cells it does not empty, so apart from the emptied ones (which
    // the popped entries, still in the array, name) only marked cells can change.
    for (std::size_t p = critical.findFrom(0); p != IndexSet::None; p = critical.findFrom(p + 1))
        refresh(p);
    for (std::uint16_t k = grid.choiceStack->top; k < oldTop; ++k)
        refresh(positionOf(grid.choiceStack->entries[k].cell));
}

void HardCellSearch::restart()
{
    grid.restartHardCells(list);
    for (std::size_t p = 0; p < list.size(); ++p)
        refresh(p);
}

void HardCellSearch::refresh(std::size_t position)
{
    const SolutionCell* cell = list[position];
    const bool isEmpty = cell->digit == NoDigit;
    empty.assign(position, isEmpty);
    critical.assign(position, isEmpty && atMostOneDigit(allowedDigits(cell)));
}

std::size_t HardCellSearch::positionOf(const SolutionCell* cell) const
{
    return positions[cell - grid.cells.data()];
}

} // namespace kelvar
