// The grid the player sees and plays: cells in per-row arrays, the board's image lists and the
// pixel rectangle it covers.
#pragma once

#include "board/BoardCell.h"
#include "board/CellPos.h"
#include "platform/ImageList.h"
#include "platform/Rect.h"
#include "platform/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kelvar {

using BoardImageLists = std::array<std::unique_ptr<ImageList>, ImageListCount>;

class Board {
public:
    // Loads the image lists through loader; the board starts with no cells.
    explicit Board(ImageListLoader& loader);

    void setRowCount(std::int16_t count);
    void setColumnCount(std::int16_t count);

    BoardCell& placeCell(CellPos pos, std::uint32_t flags, std::uint32_t tag);
    void setDigitCell(CellPos pos, std::uint32_t flags, std::uint8_t answer, std::uint8_t value,
                      std::uint32_t tag);
    void setClueCell(CellPos pos, std::uint32_t flags, std::uint8_t horzSum, std::uint8_t vertSum,
                     std::uint32_t tag);
    void setBlockCell(CellPos pos, std::uint32_t flags, std::uint32_t tag);

    // The cell under client pixel (x, y); none for any pixel off the board.
    std::optional<BoardCell> cellAt(std::int32_t x, std::int32_t y) const;
    BoardCell getCell(CellPos pos) const { return cellRows[pos.row][pos.column]; }
    std::int32_t kindAt(CellPos pos) const { return cellRows[pos.row][pos.column].kind; }

    // Neither chooses images nor repaints: callers follow with refreshCell.
    void setCellFlags(CellPos pos, std::uint32_t bits) { cellRows[pos.row][pos.column].flags |= bits; }
    void clearCellFlags(CellPos pos, std::uint32_t bits) { cellRows[pos.row][pos.column].flags &= ~bits; }

    // Like the flags: callers follow with refreshCell.
    void setCellMarks(CellPos pos, DigitMask marks) { cellRows[pos.row][pos.column].marks = marks; }
    void setShownByAnswer(CellPos pos, bool shown) { cellRows[pos.row][pos.column].shownByAnswer = shown; }

    // window may be none (no window system): then nothing is invalidated.
    void invalidateCell(const BoardCell& cell, Window* window) const;
    void refreshCell(CellPos pos, Window* window);

    const ImageList& imageList(ImageListId id) const { return *imageLists[id]; }

    std::uint16_t cellWidth = 25;
    std::uint16_t cellHeight = 25;
    std::int16_t rowCount = 0;
    std::int16_t columnCount = 0;
    std::uint32_t stateMask = 0xFFFFFFFF;
    std::vector<std::vector<BoardCell>> cellRows;
    BoardImageLists imageLists;
    Rect boardRect;

private:
    BoardCell& cellRef(CellPos pos) { return cellRows[pos.row][pos.column]; }
    void makeBlockCells(std::int16_t firstRow, std::int16_t lastRow, std::int16_t firstColumn,
                        std::int16_t lastColumn);
};

} // namespace kelvar
