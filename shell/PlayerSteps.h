// The player's changes to the board as steps: recorded around each input, undone and redone, and
// the history started again with every new board.
#pragma once

#include "platform/KeyState.h"
#include "shell/UndoHistory.h"

#include <cstdint>
#include <vector>

namespace kelvar {

struct ShellState;

// Notes the board's state at construction; finish records what changed since as one step. Of
// inputs one inside another (a command chosen while a menu pops up) the outermost records.
class StepRecorder {
public:
    explicit StepRecorder(ShellState& shell);
    ~StepRecorder();
    StepRecorder(const StepRecorder&) = delete;
    StepRecorder& operator=(const StepRecorder&) = delete;
    // chordKey: Shift or Ctrl when the input was that key's bare key-down, else None. Input that is
    // no chord key-down ends the chord; a mouse move that changes nothing is not counted as input.
    void finish(Key chordKey, bool countsAsInput);

private:
    void record(Key chordKey, bool countsAsInput);

    ShellState& shell_;
    std::uint32_t boardsBuilt_;
    std::uint32_t replays_;
    CellPos activeBefore_;
    std::vector<CellPlay> before_; // row by row
};

// Runs action as one input of the player, recorded as a step when it changed the board.
template <class Action> void asStep(ShellState& shell, Key chordKey, bool countsAsInput, Action action)
{
    StepRecorder recorder(shell);
    action();
    recorder.finish(chordKey, countsAsInput);
}

// When the board is not the one the history is of: the history is emptied and the puzzle's time
// starts now.
void startHistoryIfNewBoard(ShellState& shell);

// Undo and Redo first revert the chord steps whose key is still held (so is Save).
void revertHeldChordSteps(ShellState& shell);
void undoStep(ShellState& shell);
void redoStep(ShellState& shell);

} // namespace kelvar
