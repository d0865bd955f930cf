// One cell of the play board, a plain copyable value: its kind, state bits, digits or sums, its
// pixel position, and the images chosen to draw it.
#pragma once

#include "board/CellPos.h"
#include "generation/SolutionGrid.h"

#include <cstdint>

namespace kelvar {

enum CellKind : std::int32_t { DigitCell = 0, ClueCell = 1, BlockCell = 2 };

enum CellFlag : std::uint32_t {
    CellActive = 0x001,
    CellLocked = 0x002,
    StateBit2 = 0x004,
    HorzError = 0x100,
    VertError = 0x200,
};

constexpr std::uint8_t EmptyValue = 10;
// A sum of this or more means that no field starts in that direction.
constexpr std::uint8_t FirstNoSum = 100;
constexpr std::uint8_t BlankGlyph = 10;

// The board's image lists, in the order the board creates them: the eleven of the plain game,
// then the pencil marks'; cells name their strips by these indexes so that a cell stays a value.
enum ImageListId : std::uint8_t {
    PlainDigits,
    ActiveDigits,
    RedDigits,
    RedActiveDigits,
    LockedDigits,
    LockedActiveDigits,
    RedLockedDigits,
    RedLockedActiveDigits,
    SumDigits,
    ErrorSumDigits,
    CellImages,
    MarkDigits,
    ActiveMarkDigits,
    ImageListCount
};

struct DigitImages {
    std::uint8_t background = 0;
    std::uint8_t digitGlyph = BlankGlyph;
    ImageListId digitStrip = PlainDigits;
    ImageListId markStrip = MarkDigits;
};

struct ClueImages {
    std::uint8_t background = 8;
    std::uint8_t horzTens = BlankGlyph;
    std::uint8_t horzOnes = BlankGlyph;
    std::uint8_t vertTens = BlankGlyph;
    std::uint8_t vertOnes = BlankGlyph;
    ImageListId horzStrip = SumDigits;
    ImageListId vertStrip = SumDigits;
    std::uint8_t sumsShown = 0; // bit 0 horizontal sum drawn, bit 1 vertical sum drawn
};

struct BoardCell {
    std::int32_t kind = BlockCell;
    std::uint32_t flags = 0;
    // A digit cell's solution digit and entered value (1..9, EmptyValue).
    std::uint8_t answer = 0;
    std::uint8_t value = 0;
    // A clue cell's totals of the fields to its right and below it.
    std::uint8_t horzSum = 0;
    std::uint8_t vertSum = 0;
    DigitImages digitImages;
    ClueImages clueImages;
    CellPos pos;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t tag = 0;
    // A digit cell's pencil marks, drawn while it holds no value, and whether its value was
    // revealed by a Show Answer command.
    DigitMask marks = 0;
    bool shownByAnswer = false;
};

} // namespace kelvar
