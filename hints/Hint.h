// A hint as data: what the player has on the board, and the step the engine finds for it.
#pragma once

#include "generation/FieldDeductions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvar {

// What the player has put on the digit cells, numbered as PuzzleFields numbers them.
struct PlayerBoard {
    std::vector<std::uint8_t> entries; // 1..9, or 0 for an empty cell
    std::vector<DigitMask> marks;      // pencil marks; none on a cell counts as all nine
};

enum class HintKind : std::uint8_t {
    Step,       // a deduction: technique, proof and decisions
    FillMarks,  // the next deduction, by technique, removes candidates of cells without marks:
                // decided holds, per such empty cell, the digits that marks filled in now leave out
    WrongEntry, // an entry differs from the solution; nothing else is said
    Solved,     // every cell holds its digit
    Ambiguous,  // several solutions, and no deduction decides a cell
    Stuck,      // one solution, yet no technique up to trial decides a cell: a cell's answer
};

struct CellDecision {
    std::uint16_t cell = 0;
    std::uint8_t digit = 0; // the digit placed, or 0
    DigitMask removed = 0;  // candidates that go (of the engine's candidates)
};

struct Hint {
    HintKind kind = HintKind::Step;
    Technique technique = Singles;     // with Step
    std::vector<std::uint16_t> fields; // that prove the step
    std::vector<std::uint16_t> cells;  // that prove the step
    std::vector<CellDecision> decided;
    bool usedMarks = false; // the step starts from the player's marks, which are sound
    std::string text;
};

} // namespace kelvar
