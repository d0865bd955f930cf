// The two lists of steps and the chord steps on top of the undo list.
#include "shell/UndoHistory.h"

namespace kelvar {

// Moves steps between an undo and a redo stack and counts the steps on top that belong to the
// chord still going on. Undo, redo and ordinary steps set the count to 0, so takeHeldChordStep
// reaches only an unbroken run of chord steps.
void UndoHistory::reset(std::size_t capacity)
{
    undo_.clear();
    redo_.clear();
    capacity_ = capacity;
    chordSteps_ = 0;
}

void UndoHistory::record(PlayStep step)
{
    if (capacity_ == 0)
        return;
    if (step.chordKey != 0) {
        ++chordSteps_;
    } else {
        chordSteps_ = 0;
        redo_.clear();
    }
    undo_.push_back(std::move(step));
    if (undo_.size() > capacity_) {
        undo_.pop_front();
        // With capacity 2, a third chord step in a row makes the count 3 for two steps; the cap
        // brings it to 2.
        chordSteps_ = std::min(chordSteps_, undo_.size());
    }
}

std::optional<PlayStep> UndoHistory::undo()
{
    if (undo_.empty())
        return std::nullopt;
    chordSteps_ = 0;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return redo_.back();
}

std::optional<PlayStep> UndoHistory::redo()
{
    if (redo_.empty())
        return std::nullopt;
    chordSteps_ = 0;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return undo_.back();
}

std::optional<PlayStep> UndoHistory::takeHeldChordStep(const KeyState& keys)
{
    if (chordSteps_ == 0 || !keys.isKeyDown(undo_.back().chordKey))
        return std::nullopt;
    --chordSteps_;
    PlayStep step = std::move(undo_.back());
    undo_.pop_back();
    return step;
}

} // namespace kelvar
