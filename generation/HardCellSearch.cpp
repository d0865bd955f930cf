// The hard-cell search's working state; see HardCellSearch.h.
#include "HardCellSearch.h"

#include <algorithm>
#include <bit>

namespace kelvar {

namespace {

constexpr std::uint16_t NoPosition = 0xFFFF;
constexpr std::uint16_t NoRun = 0xFFFF;

DigitMask allowedDigits(const SolutionCell* cell)
{
    return cell->vertClue->vertFree & cell->horzClue->horzFree & cell->candidates;
}

} // namespace

HardCellSearch::HardCellSearch(SolutionGrid& grid, std::span<SolutionCell*> list)
    : grid(grid), list(list), positions(grid.cellCount, NoPosition), acrossRun(list.size()),
      downRun(list.size()), slices((list.size() + SliceBits - 1) / SliceBits), touched(slices.size())
{
    const SolutionCell* cells = grid.cells.data();
    // Run numbers by clue cell index: a clue's horizontal run at an even entry, its vertical one
    // at the odd entry after it.
    std::vector<std::uint16_t> runOfClue(2 * std::size_t{grid.cellCount}, NoRun);
    std::uint16_t runCount = 0;
    auto runOf = [&](const SolutionCell* clue, int direction) {
        std::uint16_t& run = runOfClue[2 * static_cast<std::size_t>(clue - cells) + direction];
        if (run == NoRun)
            run = runCount++;
        return run;
    };
    for (std::size_t p = 0; p < list.size(); ++p) {
        positions[list[p] - cells] = static_cast<std::uint16_t>(p);
        acrossRun[p] = runOf(list[p]->horzClue, 0);
        downRun[p] = runOf(list[p]->vertClue, 1);
    }
    runMembers.assign(std::size_t{runCount} * slices.size(), 0);
    for (std::size_t p = 0; p < list.size(); ++p) {
        runMembers[acrossRun[p] * slices.size() + p / SliceBits] |= bitOf(p);
        runMembers[downRun[p] * slices.size() + p / SliceBits] |= bitOf(p);
    }
    clear();
}

void HardCellSearch::run(RandomSource& random)
{
    GroupedChoiceStack<SolutionCell>& stack = *grid.choiceStack;
    std::uint32_t undos = 0; // since the fill began or last restarted
    for (;;) {
        const std::size_t open = firstEmpty();
        if (open == None)
            return;
        place(open, pickWeightedDigit(allowedDigits(list[open]), random));
        stack.startGroup();
        stack.pushInGroup(list[open]);

        // A pass visits, in list order, only the cells it would act on; a cell that a forcing
        // makes critical behind the pass waits for the next pass, as it would in a full walk.
        bool changed;
        do {
            changed = false;
            for (std::size_t i = nextCritical(0); i != None; i = nextCritical(i)) {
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

    const std::size_t d = digit - 1u;
    slices[position / SliceBits].empty &= ~bitOf(position);
    const Word* across = members(acrossRun[position]);
    const Word* down = members(downRun[position]);
    for (std::size_t w = 0; w < slices.size(); ++w) {
        const Word peers = across[w] | down[w];
        if (peers == 0)
            continue;
        Slice& slice = slices[w];
        // The two runs meet only at the cell itself, which is no longer empty, so each empty
        // peer that had the digit allowed loses exactly that one.
        slice.decrement(peers & slice.allowed(d) & slice.empty);
        slice.horzFree[d] &= ~across[w];
        slice.vertFree[d] &= ~down[w];
    }
}

void HardCellSearch::undo()
{
    const GroupedChoiceStack<SolutionCell>& stack = *grid.choiceStack;
    // The group on top, walked as undoLastChoice pops it, while its cells still hold their
    // digits: each digit goes back to its runs, and each cell's candidates change as the undo
    // changes them. The counts of the slices this touches are then made afresh.
    std::size_t k = stack.top;
    std::uint8_t flag;
    do {
        const ChoiceEntry<SolutionCell>& entry = stack.entries[--k];
        flag = entry.flag;
        const std::size_t p = positionOf(entry.cell);
        const std::size_t d = entry.cell->digit - 1u;
        Slice& own = slices[p / SliceBits];
        own.empty |= bitOf(p);
        if (flag == 1)
            for (Word& untried : own.untried)
                untried |= bitOf(p);
        else
            own.untried[d] &= ~bitOf(p);
        const Word* across = members(acrossRun[p]);
        const Word* down = members(downRun[p]);
        for (std::size_t w = 0; w < slices.size(); ++w)
            if ((across[w] | down[w]) != 0) {
                slices[w].horzFree[d] |= across[w];
                slices[w].vertFree[d] |= down[w];
                touched[w] = 1;
            }
    } while (flag == 1);
    grid.undoLastChoice();
    for (std::size_t w = 0; w < slices.size(); ++w)
        if (touched[w] != 0) {
            slices[w].recount();
            touched[w] = 0;
        }
}

void HardCellSearch::restart()
{
    grid.restartHardCells(list);
    clear();
}

// Every hard cell empty with full candidates, and every run's digits free: the state when the
// fill begins and after a restart, since the hard cells are filled before any other digit cell.
void HardCellSearch::clear()
{
    for (std::size_t w = 0; w < slices.size(); ++w) {
        const std::size_t used = std::min(SliceBits, list.size() - w * SliceBits);
        const Word all = used == SliceBits ? ~Word{0} : (Word{1} << used) - 1;
        Slice& slice = slices[w];
        slice.empty = all;
        slice.horzFree.fill(all);
        slice.vertFree.fill(all);
        slice.untried.fill(all);
        slice.allowedCount = {all, 0, 0, all}; // 9
    }
}

std::size_t HardCellSearch::firstEmpty() const
{
    for (std::size_t w = 0; w < slices.size(); ++w)
        if (slices[w].empty != 0)
            return w * SliceBits + static_cast<std::size_t>(std::countr_zero(slices[w].empty));
    return None;
}

// The first empty position not below from with at most one allowed digit, or None.
std::size_t HardCellSearch::nextCritical(std::size_t from) const
{
    std::size_t w = from / SliceBits;
    if (w >= slices.size())
        return None;
    Word word = slices[w].critical() & (~Word{0} << (from % SliceBits));
    while (word == 0) {
        if (++w == slices.size())
            return None;
        word = slices[w].critical();
    }
    return w * SliceBits + static_cast<std::size_t>(std::countr_zero(word));
}

std::size_t HardCellSearch::positionOf(const SolutionCell* cell) const
{
    return positions[cell - grid.cells.data()];
}

void HardCellSearch::Slice::decrement(Word positions)
{
    for (Word& plane : allowedCount) {
        const Word before = plane;
        plane ^= positions;
        positions &= ~before; // a borrow goes on where the bit was 0
    }
}

void HardCellSearch::Slice::recount()
{
    allowedCount = {};
    for (std::size_t d = 0; d < 9; ++d) {
        Word carry = allowed(d);
        for (Word& plane : allowedCount) {
            const Word next = plane & carry;
            plane ^= carry;
            carry = next;
        }
    }
}

} // namespace kelvar
