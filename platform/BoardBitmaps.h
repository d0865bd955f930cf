// The bitmaps that the board's image lists are cut from, by the numbers every front end's image
// loader knows them by: the ids of the resources.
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
    HintProofBitmap = IDB_HINT_PROOF_CELLS,
    HintDecidedBitmap = IDB_HINT_DECIDED_CELLS,
    CheckCueBitmap = IDB_CHECK_CUE_CELLS,
};

} // namespace kelvar
