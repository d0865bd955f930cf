// Names are compared as they were sent, so that the page rewrites, and a reader hears, only the
// cells that changed.
#include "frontend/web/WebBoardGrid.h"

#include "board/CellNames.h"
#include "frontend/web/WebMarkup.h"

namespace kelvar {

// Compares the board with what was last handed over and builds JSON of the difference, bringing
// the stored names and active index up to date on the way. Each result therefore has to reach the
// page: the next call takes it as already known.
std::optional<std::string> BoardGridMirror::changes(const AppState& state)
{
    const Board* board = state.currentBoard.get();
    const int rows = board ? board->rowCount : 0, columns = board ? board->columnCount : 0;
    // A missing board counts as 0 by 0, and since rows_ starts at -1 the first call is a resize
    // even then.
    const bool resized = rows != rows_ || columns != columns_;
    if (resized) {
        rows_ = rows;
        columns_ = columns;
        names_.assign(static_cast<std::size_t>(rows * columns), std::string());
    }
    std::string cells;
    int active = -1;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const BoardCell cell =
                board->getCell({static_cast<std::int16_t>(row), static_cast<std::int16_t>(column)});
            const int index = row * columns + column;
            if (cell.flags & CellActive)
                active = index;
            std::string name = cellName(cell);
            std::string& sent = names_[static_cast<std::size_t>(index)];
            // After a resize even an empty name is sent, though it equals the fresh entry.
            if (!resized && name == sent)
                continue;
            cells += (cells.empty() ? "[" : ",[") + std::to_string(index) + "," + jsonString(name) + "]";
            sent = std::move(name);
        }
    // A moved active cell is enough for a result, with no cells in it.
    if (!resized && cells.empty() && active == active_)
        return std::nullopt;
    active_ = active;
    return std::string("{") +
           (resized ? "\"rows\":" + std::to_string(rows) + ",\"columns\":" + std::to_string(columns) + ","
                    : "") +
           "\"cells\":[" + cells + "],\"active\":" + std::to_string(active) + "}";
}

} // namespace kelvar
