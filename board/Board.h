// The grid the player sees and plays: cells in per-row arrays, and the client rectangle it covers
// at its cell size, which the hit test and the repaint reports go by.
#pragma once

#include "board/BoardCell.h"
#include "board/BoardChanges.h"
#include "board/CellPos.h"
#include "platform/Rect.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvar {

class Board {
public:
    void setRowCount(std::int16_t count);
    void setColumnCount(std::int16_t count);
    // Square cells of that side; the board keeps its top-left corner.
    void setCellSize(std::uint16_t size);
    // The board's top-left corner in client pixels; it keeps its size.
    void moveTo(Point topLeft);

    void setDigitCell(CellPos pos, std::uint32_t flags, std::uint8_t answer, std::uint8_t value);
    void setClueCell(CellPos pos, std::uint32_t flags, std::uint8_t horzSum, std::uint8_t vertSum);
    void setBlockCell(CellPos pos, std::uint32_t flags);

    // The cell under client pixel (x, y); none for any pixel off the board.
    std::optional<BoardCell> cellAt(std::int32_t x, std::int32_t y) const;
    BoardCell getCell(CellPos pos) const { return cellRows[pos.row][pos.column]; }
    std::int32_t kindAt(CellPos pos) const { return cellRows[pos.row][pos.column].kind; }
    // The cell's rectangle in client pixels.
    Rect cellRect(CellPos pos) const;

    // None of these repaints: callers follow with refreshCell.
    void setCellFlags(CellPos pos, std::uint32_t bits) { cellRows[pos.row][pos.column].flags |= bits; }
    void clearCellFlags(CellPos pos, std::uint32_t bits) { cellRows[pos.row][pos.column].flags &= ~bits; }
    void setCellMarks(CellPos pos, DigitMask marks) { cellRows[pos.row][pos.column].marks = marks; }
    void setShownByAnswer(CellPos pos, bool shown) { cellRows[pos.row][pos.column].shownByAnswer = shown; }

    // Reports the cell's rectangle as changed.
    void refreshCell(CellPos pos, BoardChanges& changes) const;

    std::uint16_t cellWidth = 25;
    std::uint16_t cellHeight = 25;
    std::int16_t rowCount = 0;
    std::int16_t columnCount = 0;
    std::vector<std::vector<BoardCell>> cellRows;
    Rect boardRect;

private:
    BoardCell& placeCell(CellPos pos, std::int32_t kind, std::uint32_t flags);
    void makeBlockCells(std::int16_t firstRow, std::int16_t lastRow, std::int16_t firstColumn,
                        std::int16_t lastColumn);
};

} // namespace kelvar
