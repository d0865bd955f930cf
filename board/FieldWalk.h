// Walking a field: from any of its cells back to its clue, and from the clue on over its cells.
#pragma once

#include "board/Board.h"
#include "board/CellPos.h"

#include <cstdint>

namespace kelvar {

enum class FieldAxis : std::uint8_t { Horizontal, Vertical };

// The clue cell of the field along axis that holds pos, a digit cell. Row 0 and column 0 hold no
// digit cell, so the walk back always meets one.
CellPos fieldClue(const Board& board, CellPos pos, FieldAxis axis);

// The field's cell after pos along axis, or NoCell past the field's end.
CellPos nextFieldCell(const Board& board, CellPos pos, FieldAxis axis);

} // namespace kelvar
