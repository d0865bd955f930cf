// The next step for a player: the plainest technique, in the rater's order, that decides a cell
// from what is on the board, as data and in words.
#pragma once

#include "Hint.h"
#include "HintWords.h"

#include "generation/PuzzleFields.h"

#include <cstdint>
#include <vector>

namespace kelvar {

class HintEngine {
public:
    // gridColumns: the width of the solution grid that numbered the puzzle's cells, for their names.
    // The engine reads puzzle where it lies: it must outlive the engine.
    HintEngine(const PuzzleFields& puzzle, std::vector<std::uint8_t> solution, std::uint16_t gridColumns);

    // A wrong entry first; else a step from the player's marks when every marked empty cell keeps
    // its solution's digit, from all nine digits otherwise. Steps that only remove candidates the
    // player has not marked are taken silently until one places a digit or removes a mark.
    Hint next(const PlayerBoard& board) const;

    // What the player does with a hint: enters the digits placed, crosses out the marks removed,
    // fills marks in when told, and clears the wrong entries (as Check Entries shows them).
    void follow(const Hint& hint, PlayerBoard& board) const;

private:
    const PuzzleFields* puzzle_;
    std::vector<std::uint8_t> solution_;
    HintNames names_;
};

} // namespace kelvar
