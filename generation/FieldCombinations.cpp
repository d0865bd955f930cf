// One table of all 511 digit sets, grouped by count and total.
#include "FieldCombinations.h"

#include <array>

namespace kelvar {

namespace {

constexpr int MaxTotal = 45;

struct CombinationTable {
    // Masks ordered by (count, total, mask); group (count, total) starts at starts[count][total].
    std::array<DigitMask, AllDigits + 1> masks{};
    std::array<std::array<std::uint16_t, MaxTotal + 2>, 10> starts{};
    std::array<std::uint16_t, 10> ends{};
};

constexpr CombinationTable makeTable()
{
    CombinationTable table;
    std::uint16_t next = 0;
    for (int count = 0; count <= 9; ++count)
        for (int total = 0; total <= MaxTotal + 1; ++total) {
            table.starts[count][total] = next;
            if (total > MaxTotal)
                continue;
            for (unsigned m = 0; m <= AllDigits; ++m)
                if (digitCount(static_cast<DigitMask>(m)) == count &&
                    digitTotal(static_cast<DigitMask>(m)) == total)
                    table.masks[next++] = static_cast<DigitMask>(m);
        }
    return table;
}

constexpr CombinationTable Table = makeTable();

} // namespace

std::span<const DigitMask> combinationsOf(int count, int total)
{
    if (count < 0 || count > 9 || total < 0 || total > MaxTotal)
        return {};
    const auto& row = Table.starts[count];
    return std::span<const DigitMask>(Table.masks.data() + row[total], row[total + 1] - row[total]);
}

} // namespace kelvar
