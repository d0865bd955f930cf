// The state that the play rules work on, one per run: the board in play, the active cell, the
// current layout, the switches, the random source, what the board reaches beside it, and the
// images it is drawn with.
#pragma once

#include "board/Board.h"
#include "board/BoardChanges.h"
#include "board/BoardRenderer.h"
#include "board/CellPos.h"
#include "generation/LayoutGrid.h"
#include "generation/PuzzleLevel.h"
#include "generation/RandomSource.h"
#include "platform/ImageList.h"

#include <cstdint>
#include <memory>

namespace kelvar {

using AppFlags = std::uint8_t;
enum : AppFlags {
    TrackMouse = 0x01,      // the cell under the pointer becomes the active cell
    AutoLock = 0x02,        // a cell that holds a value is locked when it stops being active
    HighlightFields = 0x10, // the active cell's fields are drawn on a lighter background
};

// What the board needs: the images it is drawn with, and who hears of its changes (a tool without a
// window passes an UnwatchedBoard).
struct BoardPlatform {
    ImageListLoader& imageLists;
    BoardChanges& changes;
};

struct AppState {
    explicit AppState(const BoardPlatform& services) : platform(services), renderer(services.imageLists) {}

    BoardPlatform platform;
    BoardRenderer renderer;
    std::unique_ptr<Board> currentBoard;
    CellPos activePos = NoCell;
    std::unique_ptr<LayoutGrid> currentLayout;
    AppFlags appFlags = 0;
    RandomSource random;
    // The difficulty the current puzzle was made at; Fill Again and New From Template keep it.
    PuzzleLevel puzzleLevel = PuzzleLevel::Any;
    std::uint32_t boardsBuilt = 0; // counts the boards built, so that a new one is told apart
};

} // namespace kelvar
