// The one-line half of the layout feasibility test: for every undecided cell of a row or column,
// whether that line lets it be a digit cell (MayBeDigit) and a block cell (MayBeBlock).
#pragma once

#include "LayoutGrid.h"

#include <cstddef>

namespace kelvar {

// Calls report(position, options) for each undecided cell of the line of `length` cells that
// starts at `first` and steps by `stride`. Within a stretch between blocks (or edges) every
// cell's walks end at the same two places, so one sweep answers for all its cells.
template <class Report>
void sweepLine(const LayoutCell* first, std::ptrdiff_t stride, int length, int minFieldSize, int maxFieldSize,
               Report&& report)
{
    auto kindAt = [&](int position) { return first[position * stride].kind; };
    int start = 0;
    while (start < length) {
        if (kindAt(start) == LayoutBlock) {
            ++start;
            continue;
        }
        int end = start; // one past the stretch
        int undecidedTotal = 0;
        for (; end < length && kindAt(end) != LayoutBlock; ++end)
            undecidedTotal += kindAt(end) == Undecided;
        const int digitsTotal = end - start - undecidedTotal;
        const bool roomForField = end - start >= minFieldSize;

        // Undecided cells are met in order; each is judged once the next one (or the stretch's
        // end) shows how many digit cells adjoin it on the right.
        int previous = start - 1;
        int pending = -1;
        int undecidedBefore = 0;
        int undecidedSeen = 0;
        for (int i = start; i <= end; ++i) {
            if (i < end && kindAt(i) != Undecided)
                continue;
            if (pending >= 0) {
                const int spanLeft = pending - start;
                const int spanRight = end - 1 - pending;
                const int fixedLeft = pending - previous - 1;
                const int fixedRight = i - pending - 1;
                const int digitsLeft = spanLeft - undecidedBefore;
                const int digitsRight = digitsTotal - digitsLeft;
                const bool digit = fixedLeft + fixedRight + 1 <= maxFieldSize && roomForField;
                const bool block = !(spanLeft < minFieldSize && digitsLeft > 0) &&
                                   !(spanRight < minFieldSize && digitsRight > 0);
                report(pending,
                       static_cast<std::uint8_t>((digit ? MayBeDigit : 0) | (block ? MayBeBlock : 0)));
                previous = pending;
            }
            if (i < end) {
                pending = i;
                undecidedBefore = undecidedSeen++;
            }
        }
        start = end;
    }
}

} // namespace kelvar
