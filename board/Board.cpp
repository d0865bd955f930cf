// The board model: sizing, the cell setters, the hit test and cell repaints.
#include "board/Board.h"

namespace kelvar {

// Both ranges exclude their end, so an empty or reversed one does nothing. Cells fresh from a
// resize don't know their place; going through setBlockCell gives each one its own position.
void Board::makeBlockCells(std::int16_t firstRow, std::int16_t lastRow, std::int16_t firstColumn,
                           std::int16_t lastColumn)
{
    for (std::int16_t r = firstRow; r < lastRow; ++r)
        for (std::int16_t c = firstColumn; c < lastColumn; ++c)
            setBlockCell(CellPos{r, c}, 0);
}

void Board::setRowCount(std::int16_t count)
{
    // An unchanged count leaves the cells untouched. A count must not be negative, as the cast for
    // the resize would make it huge.
    if (count == rowCount)
        return;
    const std::int16_t oldCount = rowCount;
    rowCount = count;
    boardRect.bottom = boardRect.top + count * cellHeight;
    cellRows.resize(static_cast<std::size_t>(count));
    // Growing from 3 to 5 rows fills rows 3 and 4 here and keeps the cells of rows 0 to 2. When
    // shrinking, the resize has already dropped the rows and neither loop runs.
    for (std::int16_t r = oldCount; r < count; ++r)
        cellRows[r].resize(static_cast<std::size_t>(columnCount));
    makeBlockCells(oldCount, count, 0, columnCount);
}

void Board::setColumnCount(std::int16_t count)
{
    if (count == columnCount)
        return;
    const std::int16_t oldCount = columnCount;
    columnCount = count;
    boardRect.right = boardRect.left + count * cellWidth;
    // Rows made while there were no columns are widened here, so the two counts can be set in
    // either order.
    for (std::vector<BoardCell>& row : cellRows)
        row.resize(static_cast<std::size_t>(count));
    makeBlockCells(0, rowCount, oldCount, count);
}

void Board::setCellSize(std::uint16_t size)
{
    cellWidth = size;
    cellHeight = size;
    // The far edges are derived from the size and the counts, so every setter that changes one of
    // these must update them. The size must not be 0, because cellAt divides by it.
    boardRect.right = boardRect.left + columnCount * cellWidth;
    boardRect.bottom = boardRect.top + rowCount * cellHeight;
}

void Board::moveTo(Point topLeft)
{
    boardRect = {topLeft.x, topLeft.y, topLeft.x + boardRect.width(), topLeft.y + boardRect.height()};
}

// Marks, shownByAnswer and the fields of the other kinds stay as they were, so entering a value
// keeps the cell's pencil marks.
BoardCell& Board::placeCell(CellPos pos, std::int32_t kind, std::uint32_t flags)
{
    BoardCell& cell = cellRows[pos.row][pos.column];
    cell.pos = pos;
    cell.kind = kind;
    cell.flags = flags;
    return cell;
}

void Board::setDigitCell(CellPos pos, std::uint32_t flags, std::uint8_t answer, std::uint8_t value)
{
    BoardCell& cell = placeCell(pos, DigitCell, flags);
    cell.answer = answer;
    cell.value = value;
}

void Board::setClueCell(CellPos pos, std::uint32_t flags, std::uint8_t horzSum, std::uint8_t vertSum)
{
    BoardCell& cell = placeCell(pos, ClueCell, flags);
    cell.horzSum = horzSum;
    cell.vertSum = vertSum;
}

void Board::setBlockCell(CellPos pos, std::uint32_t flags)
{
    placeCell(pos, BlockCell, flags);
}

std::optional<BoardCell> Board::cellAt(std::int32_t x, std::int32_t y) const
{
    // Widened and tested for sign before dividing: truncation would fold the pixels just left of
    // or above the board onto column or row 0, and the subtraction must not overflow.
    const std::int64_t dx = std::int64_t{x} - boardRect.left;
    const std::int64_t dy = std::int64_t{y} - boardRect.top;
    // With ten columns of 25 pixels, dx 249 falls in column 9, while 250 gives 10 and so no cell.
    if (dx < 0 || dx / cellWidth >= columnCount)
        return std::nullopt;
    if (dy < 0 || dy / cellHeight >= rowCount)
        return std::nullopt;
    return cellRows[static_cast<std::size_t>(dy / cellHeight)][static_cast<std::size_t>(dx / cellWidth)];
}

Rect Board::cellRect(CellPos pos) const
{
    const std::int32_t left = boardRect.left + pos.column * cellWidth;
    const std::int32_t top = boardRect.top + pos.row * cellHeight;
    return Rect{left, top, left + cellWidth, top + cellHeight};
}

void Board::refreshCell(CellPos pos, BoardChanges& changes) const
{
    changes.cellChanged(cellRect(pos));
}

} // namespace kelvar
