// The board in play as it goes onto paper.
#pragma once

#include "board/Board.h"
#include "platform/print/PrintBoard.h"

#include <cstdint>

namespace kelvar {

enum class PrintContent : std::uint8_t {
    Clues,   // the puzzle alone
    Entries, // as on the board: the digits shown and, in cells without one, the pencil marks
    Solution // every digit cell's answer
};

PrintBoard printBoardOf(const Board& board, PrintContent content);

} // namespace kelvar
