// What the board reports as it changes, so that the shell repaints the cells and keeps the Cell
// menu in step; the board itself knows no window and no menu.
#pragma once

#include "board/BoardCell.h"
#include "platform/Rect.h"

namespace kelvar {

class BoardChanges {
public:
    virtual ~BoardChanges() = default;

    // A cell's rectangle (client pixels) shows something new; its background stays as it is.
    virtual void cellChanged(const Rect& rect) = 0;
    // The active digit cell, just made active or with a new lock or value.
    virtual void activeCellChanged(const BoardCell& active) = 0;
    // A digit cell that has stopped being the active one, as it was.
    virtual void cellDeactivated(const BoardCell& cell) = 0;
};

// A board that nobody watches, as a tool that draws one into a picture has it.
class UnwatchedBoard final : public BoardChanges {
public:
    void cellChanged(const Rect&) override {}
    void activeCellChanged(const BoardCell&) override {}
    void cellDeactivated(const BoardCell&) override {}
};

} // namespace kelvar
