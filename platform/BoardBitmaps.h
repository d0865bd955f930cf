// The bitmaps that the board's image lists are cut from, by the numbers every front end's image
// loader knows them by: the ids of the resources, and at those + CellSet::bitmapShift the same
// strips of the larger cells (platform/CellArt.h).
#pragma once

#include "resources/ResourceIds.h"

#include <cstdint>

namespace kelvar {

enum BoardBitmap : std::uint16_t {
    PlainDigitsBitmap = IDB_PLAIN_DIGITS,
    ActiveDigitsBitmap = IDB_ACTIVE_DIGITS,
    LockedDigitsBitmap = IDB_LOCKED_DIGITS,
    LockedActiveDigitsBitmap = IDB_LOCKED_ACTIVE_DIGITS,
    SumDigitsBitmap = IDB_SUM_DIGITS,
    ErrorSumDigitsBitmap = IDB_ERROR_SUM_DIGITS,
    CellBackgroundsBitmap = IDB_CELL_BACKGROUNDS,
    RedDigitsBitmap = IDB_RED_DIGITS,
    RedActiveDigitsBitmap = IDB_RED_ACTIVE_DIGITS,
    RedLockedDigitsBitmap = IDB_RED_LOCKED_DIGITS,
    RedLockedActiveDigitsBitmap = IDB_RED_LOCKED_ACTIVE_DIGITS,
    MarkDigitsBitmap = IDB_MARK_DIGITS,
    ActiveMarkDigitsBitmap = IDB_ACTIVE_MARK_DIGITS,
    HighlightDigitsBitmap = IDB_HIGHLIGHT_DIGITS,
    HighlightLockedDigitsBitmap = IDB_HIGHLIGHT_LOCKED_DIGITS,
    HighlightRedDigitsBitmap = IDB_HIGHLIGHT_RED_DIGITS,
    HighlightRedLockedDigitsBitmap = IDB_HIGHLIGHT_RED_LOCKED_DIGITS,
    HighlightMarkDigitsBitmap = IDB_HIGHLIGHT_MARK_DIGITS,
    HighlightBackgroundBitmap = IDB_HIGHLIGHT_BACKGROUND,
    HintProofBitmap = IDB_HINT_PROOF_CELLS,
    HintDecidedBitmap = IDB_HINT_DECIDED_CELLS,
    CheckCueBitmap = IDB_CHECK_CUE_CELLS,
    HatchedClueBitmap = IDB_HATCHED_CLUE_CELLS,
    HatchedHorzTensBitmap = IDB_HATCHED_HORZ_TENS,
    HatchedHorzOnesBitmap = IDB_HATCHED_HORZ_ONES,
    HatchedVertTensBitmap = IDB_HATCHED_VERT_TENS,
    HatchedVertOnesBitmap = IDB_HATCHED_VERT_ONES,
};

// The strips of the 25-pixel cells that are resources; the rest are built in compressed.
constexpr bool isResourceBitmap(std::uint16_t number)
{
    return number >= PlainDigitsBitmap && number <= ActiveMarkDigitsBitmap;
}

} // namespace kelvar
