// A game as its file holds it: the puzzle's solution, what the player has put on every digit cell,
// the active cell, the time played and where the puzzle came from.
#pragma once

#include "board/BoardCell.h"
#include "board/CellPos.h"
#include "generation/PuzzleLevel.h"
#include "generation/SolutionGrid.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvar {

// One cell of the board, border included. A digit cell has an answer; any other cell has its two
// sums, NoSum where no field starts, and is a block cell when both are NoSum.
struct SavedCell {
    bool digitCell = false;
    std::uint8_t answer = 0;
    std::uint8_t horzSum = NoSum;
    std::uint8_t vertSum = NoSum;

    // The player's state of a digit cell.
    std::uint8_t value = EmptyValue; // 1..9, or EmptyValue
    bool locked = false;             // only with a value
    DigitMask marks = 0;             // on a cell with a value, the hidden ones
    bool shown = false;              // the value came from Show Answer; only with a value

    bool operator==(const SavedCell&) const = default;
};

struct SavedGame {
    std::uint16_t rows = 0; // the layout's, 2..26; the board has one more of each
    std::uint16_t columns = 0;
    std::vector<SavedCell> cells;          // (rows + 1) x (columns + 1), row-major
    CellPos active = NoCell;               // a digit cell; none only on a board without one
    std::uint32_t timePlayed = 0;          // milliseconds
    std::optional<std::uint32_t> seed;     // when the puzzle is that seed's first filling
    std::optional<PuzzleLevel> difficulty; // the level it was made at, never Any

    SavedCell& cellAt(int row, int column) { return cells[row * (columns + 1) + column]; }
    const SavedCell& cellAt(int row, int column) const { return cells[row * (columns + 1) + column]; }

    bool operator==(const SavedGame&) const = default;
};

} // namespace kelvar
