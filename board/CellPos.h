// A cell position on the board, packed into 32 bits: the row in the low half, the column in the
// high half, each signed; both -1 name no cell.
#pragma once

#include <cstdint>

namespace kelvar {

struct CellPos {
    std::int16_t row = -1;
    std::int16_t column = -1;
};
static_assert(sizeof(CellPos) == 4);

constexpr CellPos NoCell{-1, -1};

constexpr bool operator==(CellPos a, CellPos b)
{
    return a.row == b.row && a.column == b.column;
}
constexpr bool operator!=(CellPos a, CellPos b)
{
    return !(a == b);
}

} // namespace kelvar
