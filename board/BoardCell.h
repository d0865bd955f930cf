// One cell of the play board, a plain copyable value: its kind, state bits, digits or sums and
// place in the grid; how it looks is the renderer's business.
#pragma once

#include "board/CellPos.h"
#include "generation/SolutionGrid.h"

#include <cstdint>

namespace kelvar {

enum CellKind : std::int32_t { DigitCell = 0, ClueCell = 1, BlockCell = 2 };

enum CellFlag : std::uint32_t {
    CellActive = 0x001,
    CellLocked = 0x002,
    HorzError = 0x100,
    VertError = 0x200,
};

constexpr std::uint8_t EmptyValue = 10;
// A sum of this or more means that no field starts in that direction.
constexpr std::uint8_t FirstNoSum = 100;

struct BoardCell {
    std::int32_t kind = BlockCell;
    std::uint32_t flags = 0;
    // A digit cell's solution digit and entered value (1..9, EmptyValue).
    std::uint8_t answer = 0;
    std::uint8_t value = 0;
    // A clue cell's totals of the fields to its right and below it.
    std::uint8_t horzSum = 0;
    std::uint8_t vertSum = 0;
    CellPos pos;
    // A digit cell's pencil marks, drawn while it holds no value, and whether its value was
    // revealed by a Show Answer command.
    DigitMask marks = 0;
    bool shownByAnswer = false;
};

} // namespace kelvar
