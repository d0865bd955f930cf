// Test support for the board: an application state over recording platform services, and boards
// written as small text pictures.
#pragma once

#include "board/AppState.h"
#include "board/Board.h"
#include "board/BoardRenderer.h"
#include "platform/software/RgbImage.h"
#include "shell/BoardView.h"
#include "tests/support/RecordingImageLists.h"
#include "tests/support/RecordingWindow.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kelvar {

// Cell words, separated by spaces: "#" a block cell, "V\H" a clue cell with vertical sum V and
// horizontal sum H ("-" for no field: 200), a digit 1..9 a digit cell with that answer.
std::unique_ptr<Board> boardFromRows(const std::vector<std::string>& rows);

// The width x height pixels of image from (x, y) on; all of them must lie inside it.
RgbImage region(const RgbImage& image, int x, int y, int width, int height);

// A table of cells for comparing drawings at every cell set: each kind of cell, each digit state,
// each clue error, one- and two-digit sums, pencil marks on plain and active cells, and cells
// drawn highlighted (plain, locked, with marks, and an active one that keeps its own look).
struct EveryLook {
    std::unique_ptr<Board> board;
    std::vector<CellPos> highlighted;
};
EveryLook everyLookAt(int cellSize);
// Every cell of the table, each drawn once, the highlighted ones highlighted.
void drawEveryLook(const BoardRenderer& renderer, const EveryLook& look, DrawingTarget& target);

// Readable failure messages for the recorded values.
inline void PrintTo(const Rect& r, std::ostream* out)
{
    *out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const CellPos& p, std::ostream* out)
{
    *out << "(" << p.row << ", " << p.column << ")";
}
inline void PrintTo(const Invalidation& i, std::ostream* out)
{
    PrintTo(i.rect, out);
    *out << (i.erase ? " erase" : "");
}
inline void PrintTo(const MenuItemState& m, std::ostream* out)
{
    *out << (m.checked ? "checked" : "unchecked") << (m.grayed ? " grayed" : "");
}
inline void PrintTo(const DrawCall& d, std::ostream* out)
{
    *out << "bitmap " << d.bitmapNumber << " image " << d.image << " at (" << d.x << ", " << d.y << ")";
}

struct RecordingPlatform {
    RecordingImageLoader imageLists;
    RecordingWindow window;
    RecordingMenu menu;
    // The board's changes as the program shows them: repaints and the Cell menu.
    BoardView view{window, menu};
    AppState state{BoardPlatform{imageLists, view}};

    // Puts the board in play with nothing active and forgets what was recorded so far.
    void play(std::unique_ptr<Board> board)
    {
        state.currentBoard = std::move(board);
        state.activePos = NoCell;
        window.invalidations.clear();
        menu.items.clear();
    }
    BoardCell cell(std::int16_t row, std::int16_t column) const
    {
        return state.currentBoard->getCell(CellPos{row, column});
    }
};

} // namespace kelvar
