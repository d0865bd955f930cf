// The working state of one fillHardCells run: the same choices, forcings and undos as the plain
// search, but what a pass looks for, the empty cells with at most one allowed digit, is read from
// bit sets over the list positions. A digit placed updates them with a few word operations on the
// two runs it enters, instead of a visit to each of the cell's peers.
#pragma once

#include "SolutionGrid.h"

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace kelvar {

// Fills the hard cells as fillHardCells does; expects grid.choiceStack made with room for the
// whole list, and every run's digits free.
void searchHardCells(SolutionGrid& grid, std::span<SolutionCell*> list, RandomSource& random);

// The bit sets come in words of 64 list positions, slices; FixedSlices is their number when it is
// known when compiled (a short list), or 0 for any number.
template <std::size_t FixedSlices>
class HardCellSearch {
public:
    HardCellSearch(SolutionGrid& grid, std::span<SolutionCell*> list);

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
        void decrement(Word positions);
        void recount();
    };

    // Where a position's peers are: the member words of its two runs (offsets into runMembers,
    // which holds each run's members as one word per slice), and the slices that hold any.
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
    // A fixed number of slices is small: every slice is visited, in a loop the compiler unrolls.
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

} // namespace kelvar
