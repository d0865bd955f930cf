// The player's help beside Show Answer: Hint, which shows the next deduction on the board and then
// applies it, and Check Entries, which cues every wrong entry; how much of it was used; and the
// status text that stands for it until the board changes.
#pragma once

#include "board/AppState.h"
#include "hints/HintEngine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvar {

struct ShellState;
struct CellChange;

// The hint engine over the puzzle of one board; the engine reads the puzzle where it lies here.
class BoardHints {
public:
    explicit BoardHints(const AppState& state);
    BoardHints(const BoardHints&) = delete;
    BoardHints& operator=(const BoardHints&) = delete;

    PlayerBoard playerBoard(const Board& board) const;
    CellPos position(std::uint16_t cell) const;
    // The cells that prove the hint: its own and those of its fields.
    std::vector<CellPos> provingCells(const Hint& hint) const;
    const HintEngine& engine() const { return engine_; }

private:
    explicit BoardHints(const SolutionGrid& solution);

    PuzzleFields puzzle_;
    HintEngine engine_;
    std::int16_t columns_;
};

// A hint on show, with the board it was found for: Hint again on that board applies it.
struct ShownHint {
    Hint hint;
    PlayerBoard board;
};

struct PlayHelp {
    std::uint32_t hints = 0;  // steps shown
    std::uint32_t checks = 0; // Check Entries used
    std::optional<ShownHint> shown;
    std::unique_ptr<BoardHints> boardHints;
    std::uint32_t hintsBoard = 0; // the boardsBuilt of the board boardHints is of
};

// The first press shows the next step (proving and decided cells highlighted, its words in the
// status bar); a second one on an unchanged board applies it, for the input to record as a step.
void hint(ShellState& shell);
// Cues every entry that differs from its answer and says how many.
void checkEntries(ShellState& shell);

// After a change of the board: the hint goes, and so does the cue of every changed cell (the
// status text goes with showPlayStatus).
void helpAfterChange(ShellState& shell, const std::vector<CellChange>& changes);
// A new board: no help used yet, none shown.
void resetHelp(ShellState& shell);

} // namespace kelvar
