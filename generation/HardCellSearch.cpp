// The hard-cell search; see HardCellSearch.h.
#include "HardCellSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace kelvar {

namespace {

constexpr std::uint16_t NoPosition = 0xFFFF;
constexpr std::uint16_t NoRun = 0xFFFF;

// The two-bit sum, per bit, of three words: sum in the low bit, carry in the high one.
struct PartialSum {
    std::uint64_t sum;
    std::uint64_t carry;
};

PartialSum addThree(std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
    const std::uint64_t ab = a ^ b;
    return {ab ^ c, (a & b) | (ab & c)};
}

// The bit sets come in words of 64 list positions, slices; FixedSlices is their number when it is
// known when compiled (a short list), or 0 for any number.
template <std::size_t FixedSlices> class HardCellSearch {
public:
    HardCellSearch(SolutionGrid& solution, std::span<SolutionCell*> hardCells);

    void run(RandomSource& random);

private:
    using Word = std::uint64_t;
    static constexpr std::size_t SliceBits = 64;
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    // Sixty-four list positions: position p is bit p % 64 of slice p / 64. Per digit index d
    // (digit d + 1), the positions whose horizontal run has it free, whose vertical run has it
    // free, and whose candidates hold it; a digit is allowed where all three hold.
    struct Slice {
        Word empty;
        std::array<Word, 9> horzFree;
        std::array<Word, 9> vertFree;
        std::array<Word, 9> untried;
        // The number of allowed digits, 0 to 9, of each empty position: bit k of it in plane k.
        // The planes mean nothing at positions that hold a digit.
        std::array<Word, 4> allowedCount;

        Word allowed(std::size_t d) const { return horzFree[d] & vertFree[d] & untried[d]; }
        // The empty positions with at most one allowed digit.
        Word critical() const { return empty & ~(allowedCount[1] | allowedCount[2] | allowedCount[3]); }
        // Subtracts one from the count of every position in positions; each count is at least 1.
        void decrement(Word cells);
        void recount();
    };

    // Where a position's peers are: the member words of its two runs (offsets into runMembers,
    // which holds each run's members as one word per slice, a few thousand words at most for the
    // largest grids the program makes), and the slices that hold any.
    struct Peers {
        std::uint32_t across;
        std::uint32_t down;
        std::uint16_t from;
        std::uint16_t to; // one past the last
    };

    // The three masks whose AND is a cell's allowed digits, reached without going through the
    // cell, since finding them is on the way from one forced cell to the next.
    struct Masks {
        const DigitMask* horzFree;
        const DigitMask* vertFree;
        const DigitMask* candidates;

        DigitMask allowed() const { return *horzFree & *vertFree & *candidates; }
    };

    void place(std::size_t position, std::uint8_t digit);
    void undo();
    void restart();
    void clear();
    std::size_t firstEmpty() const;
    std::size_t nextCritical(std::size_t from) const;
    std::size_t positionOf(const SolutionCell* cell) const;
    // A fixed number of slices is small: every slice is visited, with bounds known when compiled.
    std::size_t peersFrom(const Peers& where) const { return FixedSlices != 0 ? 0 : where.from; }
    std::size_t peersTo(const Peers& where) const { return FixedSlices != 0 ? FixedSlices : where.to; }

    static Word bitOf(std::size_t position) { return Word{1} << (position % SliceBits); }

    SolutionGrid& grid;
    std::span<SolutionCell*> list;
    std::vector<std::uint16_t> positions; // list position by cell index
    std::vector<Masks> masks;             // by position
    std::vector<Peers> peers;             // by position
    std::vector<Word> runMembers;
    std::conditional_t<FixedSlices == 0, std::vector<Slice>, std::array<Slice, FixedSlices>> slices;
};

template <std::size_t FixedSlices>
HardCellSearch<FixedSlices>::HardCellSearch(SolutionGrid& solution, std::span<SolutionCell*> hardCells)
    : grid(solution), list(hardCells), positions(grid.cellCount, NoPosition), masks(list.size()),
      peers(list.size()), slices{}
{
    if constexpr (FixedSlices == 0)
        slices.resize((list.size() + SliceBits - 1) / SliceBits);
    const SolutionCell* cells = grid.cells.data();
    // Run numbers by clue cell index: a clue's horizontal run at an even entry, its vertical one
    // at the odd entry after it.
    std::vector<std::uint16_t> runOfClue(2 * std::size_t{grid.cellCount}, NoRun);
    std::vector<std::uint16_t> acrossRun(list.size());
    std::vector<std::uint16_t> downRun(list.size());
    std::uint16_t runCount = 0;
    auto runOf = [&](const SolutionCell* clue, int direction) {
        std::uint16_t& run = runOfClue[2 * static_cast<std::size_t>(clue - cells) + direction];
        if (run == NoRun)
            run = runCount++;
        return run;
    };
    for (std::size_t p = 0; p < list.size(); ++p) {
        SolutionCell* cell = list[p];
        positions[cell - cells] = static_cast<std::uint16_t>(p);
        masks[p] = {&cell->horzClue->horzFree, &cell->vertClue->vertFree, &cell->candidates};
        acrossRun[p] = runOf(cell->horzClue, 0);
        downRun[p] = runOf(cell->vertClue, 1);
    }

    runMembers.assign(std::size_t{runCount} * slices.size(), 0);
    std::vector<std::uint16_t> runFrom(runCount, static_cast<std::uint16_t>(slices.size()));
    std::vector<std::uint16_t> runTo(runCount, 0);
    for (std::size_t p = 0; p < list.size(); ++p)
        for (std::uint16_t run : {acrossRun[p], downRun[p]}) {
            const auto slice = static_cast<std::uint16_t>(p / SliceBits);
            runMembers[run * slices.size() + slice] |= bitOf(p);
            runFrom[run] = std::min(runFrom[run], slice);
            runTo[run] = static_cast<std::uint16_t>(slice + 1);
        }
    for (std::size_t p = 0; p < list.size(); ++p)
        peers[p] = {static_cast<std::uint32_t>(acrossRun[p] * slices.size()),
                    static_cast<std::uint32_t>(downRun[p] * slices.size()),
                    std::min(runFrom[acrossRun[p]], runFrom[downRun[p]]),
                    std::max(runTo[acrossRun[p]], runTo[downRun[p]])};
    clear();
}

template <std::size_t FixedSlices> void HardCellSearch<FixedSlices>::run(RandomSource& random)
{
    GroupedChoiceStack<SolutionCell>& stack = *grid.choiceStack;
    std::uint32_t undos = 0; // since the fill began or last restarted
    for (;;) {
        const std::size_t open = firstEmpty();
        if (open == None)
            return;
        place(open, pickWeightedDigit(masks[open].allowed(), random));
        stack.startGroup();
        stack.pushInGroup(list[open]);

        // A pass visits, in list order, only the cells it would act on; a cell that a forcing
        // makes critical behind the pass waits for the next pass, as it would in a full walk.
        bool changed;
        do {
            changed = false;
            for (std::size_t from = 0;;) {
                const std::size_t i = nextCritical(from);
                if (i == None)
                    break;
                const DigitMask allowed = masks[i].allowed();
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
                    from = 0;
                    continue;
                }
                place(i, static_cast<std::uint8_t>(std::countr_zero(allowed) + 1));
                stack.pushInGroup(list[i]);
                changed = true;
                from = i + 1;
            }
        } while (changed);
    }
}

template <std::size_t FixedSlices>
void HardCellSearch<FixedSlices>::place(std::size_t position, std::uint8_t digit)
{
    SolutionCell* cell = list[position];
    cell->digit = digit;
    cell->horzClue->horzFree &= static_cast<DigitMask>(~digitBit(digit));
    cell->vertClue->vertFree &= static_cast<DigitMask>(~digitBit(digit));

    const std::size_t d = digit - 1u;
    slices[position / SliceBits].empty &= ~bitOf(position);
    const Peers& where = peers[position];
    const Word* across = &runMembers[where.across];
    const Word* down = &runMembers[where.down];
    for (std::size_t w = peersFrom(where); w < peersTo(where); ++w) {
        Slice& slice = slices[w];
        // The two runs meet only at the cell itself, which is no longer empty, so each empty
        // peer that had the digit allowed loses exactly that one.
        slice.decrement((across[w] | down[w]) & slice.allowed(d) & slice.empty);
        slice.horzFree[d] &= ~across[w];
        slice.vertFree[d] &= ~down[w];
    }
}

template <std::size_t FixedSlices> void HardCellSearch<FixedSlices>::undo()
{
    const GroupedChoiceStack<SolutionCell>& stack = *grid.choiceStack;
    // The group on top, walked as undoLastChoice pops it, while its cells still hold their
    // digits: each digit goes back to its runs (free in the whole run again, as no run holds a
    // digit twice), and each cell's candidates change as the undo changes them. Only the slices
    // of the popped cells' peers change, the cells' own among them, and their counts are made
    // afresh.
    std::size_t k = stack.top;
    std::size_t touchedFrom = slices.size();
    std::size_t touchedTo = 0;
    std::uint8_t flag;
    do {
        const ChoiceEntry<SolutionCell>& entry = stack.entries[--k];
        flag = entry.flag;
        const std::size_t p = positionOf(entry.cell);
        const std::size_t d = entry.cell->digit - 1u;
        const Word bit = bitOf(p);
        Slice& own = slices[p / SliceBits];
        own.empty |= bit;
        if (flag == 0)
            own.untried[d] &= ~bit;
        else if (entry.cell->candidates != AllDigits)
            for (Word& untried : own.untried)
                untried |= bit;
        const Peers& where = peers[p];
        const Word* across = &runMembers[where.across];
        const Word* down = &runMembers[where.down];
        for (std::size_t w = peersFrom(where); w < peersTo(where); ++w) {
            slices[w].horzFree[d] |= across[w];
            slices[w].vertFree[d] |= down[w];
        }
        touchedFrom = std::min(touchedFrom, peersFrom(where));
        touchedTo = std::max(touchedTo, peersTo(where));
    } while (flag == 1);
    grid.undoLastChoice();
    for (std::size_t w = touchedFrom; w < touchedTo; ++w)
        slices[w].recount();
}

template <std::size_t FixedSlices> void HardCellSearch<FixedSlices>::restart()
{
    grid.restartHardCells(list);
    clear();
}

// Every hard cell empty with full candidates, and every run's digits free: the state when the
// fill begins and after a restart, since the hard cells are filled before any other digit cell.
template <std::size_t FixedSlices> void HardCellSearch<FixedSlices>::clear()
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

template <std::size_t FixedSlices> std::size_t HardCellSearch<FixedSlices>::firstEmpty() const
{
    for (std::size_t w = 0; w < slices.size(); ++w)
        if (slices[w].empty != 0)
            return w * SliceBits + static_cast<std::size_t>(std::countr_zero(slices[w].empty));
    return None;
}

// The first empty position not below from with at most one allowed digit, or None.
template <std::size_t FixedSlices>
std::size_t HardCellSearch<FixedSlices>::nextCritical(std::size_t from) const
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

template <std::size_t FixedSlices>
std::size_t HardCellSearch<FixedSlices>::positionOf(const SolutionCell* cell) const
{
    return positions[cell - grid.cells.data()];
}

template <std::size_t FixedSlices> void HardCellSearch<FixedSlices>::Slice::decrement(Word cells)
{
    // Where a plane's bit was 0, the borrow goes on to the next plane.
    std::array<Word, 4>& count = allowedCount;
    const Word borrow1 = cells & ~count[0];
    const Word borrow2 = borrow1 & ~count[1];
    const Word borrow3 = borrow2 & ~count[2];
    count[0] ^= cells;
    count[1] ^= borrow1;
    count[2] ^= borrow2;
    count[3] ^= borrow3;
}

template <std::size_t FixedSlices> void HardCellSearch<FixedSlices>::Slice::recount()
{
    // Nine one-bit inputs summed in a tree of three-input adders.
    const PartialSum low0 = addThree(allowed(0), allowed(1), allowed(2));
    const PartialSum low1 = addThree(allowed(3), allowed(4), allowed(5));
    const PartialSum low2 = addThree(allowed(6), allowed(7), allowed(8));
    const PartialSum ones = addThree(low0.sum, low1.sum, low2.sum);
    const PartialSum twos = addThree(low0.carry, low1.carry, low2.carry);
    allowedCount = {ones.sum, twos.sum ^ ones.carry, twos.carry ^ (twos.sum & ones.carry),
                    twos.carry & twos.sum & ones.carry};
}

} // namespace

void searchHardCells(SolutionGrid& grid, std::span<SolutionCell*> list, RandomSource& random)
{
    if (list.size() <= 64)
        HardCellSearch<1>(grid, list).run(random);
    else if (list.size() <= 128)
        HardCellSearch<2>(grid, list).run(random);
    else
        HardCellSearch<0>(grid, list).run(random);
}

} // namespace kelvar
