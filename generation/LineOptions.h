// The one-line half of the layout feasibility test: for every undecided cell of a row or column,
// whether that line lets it be a digit cell and a block cell, for the whole line at once. A line
// is a 64-bit word with one bit per cell, the first cell in the lowest bit; its open cells
// (digits and undecided ones) fall into stretches between blocks, and every cell's walks end at
// its stretch's ends.
#pragma once

#include <cstdint>

namespace kelvar {

struct LineOptions {
    std::uint64_t mayBeDigit;
    std::uint64_t mayBeBlock;
};

// The cells of open from each seed upwards to the end of its stretch: the carry of open + seeds
// runs through exactly those.
inline std::uint64_t fillUp(std::uint64_t seeds, std::uint64_t open)
{
    return (((open + seeds) ^ open) | seeds) & open;
}

// digits is a subset of open; both have no bits past the line's end. The answers hold for the
// undecided cells (open and not digits) and are 0 elsewhere.
inline LineOptions lineOptions(std::uint64_t open, std::uint64_t digits, int minFieldSize, int maxFieldSize)
{
    const std::uint64_t undecided = open & ~digits;
    if (undecided == 0)
        return {0, 0};
    // Cells fewer than minFieldSize cells from their stretch's first (last) cell, and cells with
    // a digit fewer than minFieldSize cells below (above) them in their stretch: a block there
    // would leave that digit in a field too short. up ends as the cells minFieldSize - 1 above a
    // stretch's first cell, where the stretch reaches that far: those stretches have room for a
    // field.
    std::uint64_t up = open & ~(open << 1);
    std::uint64_t blockBad = 0;
    if (digits == 0) {
        for (int k = 1; k < minFieldSize && up != 0; ++k)
            up = (up << 1) & open;
    } else {
        std::uint64_t down = open & ~(open >> 1);
        std::uint64_t nearFirst = up;
        std::uint64_t nearLast = down;
        std::uint64_t digitUp = digits;
        std::uint64_t digitDown = digits;
        std::uint64_t digitBelow = 0;
        std::uint64_t digitAbove = 0;
        for (int k = 1; k < minFieldSize && (up | down | digitUp | digitDown) != 0; ++k) {
            up = (up << 1) & open;
            down = (down >> 1) & open;
            digitUp = (digitUp << 1) & open;
            digitDown = (digitDown >> 1) & open;
            nearFirst |= up;
            nearLast |= down;
            digitBelow |= digitUp;
            digitAbove |= digitDown;
        }
        blockBad = (digitBelow & nearFirst) | (digitAbove & nearLast);
    }
    const std::uint64_t room =
        minFieldSize <= 1 ? open : (up == 0 ? 0 : fillUp(up >> (minFieldSize - 1), open));

    // A digit here joins the digits right below and right above it into one field, too long when
    // some maxFieldSize + 1 cells round it are all digits but this one: windows of that length
    // are grown cell by cell, keeping those with no cell that is not open and at most one that is
    // not a digit, and then spread over their cells.
    std::uint64_t digitBad = 0;
    if (maxFieldSize < 64 && digits != 0) {
        std::uint64_t all = digits; // windows of digits only, by their first cell
        std::uint64_t one = open;   // windows of open cells with at most one not a digit
        for (int k = 1; k <= maxFieldSize && one != 0; ++k) {
            one = (one & (digits >> k)) | (all & (open >> k));
            all &= digits >> k;
        }
        for (int k = 1; k <= maxFieldSize && one != 0; ++k)
            one |= one << 1;
        digitBad = one;
    } else if (maxFieldSize == 0) {
        digitBad = ~std::uint64_t{0};
    }
    return {undecided & room & ~digitBad, undecided & ~blockBad};
}

} // namespace kelvar
