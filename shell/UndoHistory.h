// The player's steps, to undo and redo: each step is the cells it changed, before and after.
#pragma once

#include "board/CellPlay.h"
#include "platform/KeyState.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace kelvar {

struct CellChange {
    CellPos pos;
    CellPlay before;
    CellPlay after;
};

struct PlayStep {
    std::vector<CellChange> changes;
    CellPos focus;            // where the active cell goes when the step is undone or redone
    VirtualKey chordKey = 0;  // the Shift or Ctrl whose bare key-down made the step; 0 for others
};

class UndoHistory {
public:
    // Forgets every step; at most capacity steps are kept from now on, the oldest going first.
    void reset(std::size_t capacity);

    // A step that is no chord step empties the redo list and ends the chord before it.
    void record(PlayStep step);
    // Input other than a chord key-down: the chord steps so far stay as ordinary steps.
    void endChord() { chordSteps_ = 0; }

    std::size_t capacity() const { return capacity_; }
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The step to undo, now on the redo list; none when there is none.
    std::optional<PlayStep> undo();
    std::optional<PlayStep> redo();
    // The latest chord step of the chord still going on, when its key is still held: dropped
    // from the history, for the caller to revert.
    std::optional<PlayStep> takeHeldChordStep(const KeyState& keys);

private:
    std::deque<PlayStep> undo_;
    std::deque<PlayStep> redo_;
    std::size_t capacity_ = 0;
    std::size_t chordSteps_ = 0; // the chord steps on top of undo_
};

} // namespace kelvar
