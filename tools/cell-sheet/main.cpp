// kelvar-cell-sheet: draws a few cells of each kind and state at every cell set, one set a row,
// with the software drawing from the bitmap folder, into a PNG file (docs/cell-sizes.png).
// Usage: kelvar-cell-sheet <bitmap folder> <output.png>
#include "PngWriter.h"
#include "board/Board.h"
#include "board/BoardRenderer.h"
#include "platform/CellArt.h"
#include "platform/software/SoftwareDrawing.h"

#include <algorithm>
#include <iostream>

namespace {

using namespace kelvar;

constexpr int Gap = 8;
constexpr RgbColor Paper{255, 255, 255};

constexpr int Rows = 3;

// Three rows of six cells: a block, clues plain and wrong, digit cells in each state, pencil marks
// plain and active, two cells of the active cell's fields highlighted, and the wrong clues again
// with their error marks hatched.
Board sampleBoard(int cellSize)
{
    Board board;
    board.setRowCount(Rows);
    board.setColumnCount(6);
    board.setCellSize(static_cast<std::uint16_t>(cellSize));
    board.setBlockCell(CellPos{0, 0}, 0);
    board.setClueCell(CellPos{0, 1}, 0, 12, 7);
    board.setClueCell(CellPos{0, 2}, HorzError, 24, 16);
    board.setClueCell(CellPos{0, 3}, HorzError | VertError, 3, 45);
    board.setDigitCell(CellPos{0, 4}, 0, 5, 5);
    board.setDigitCell(CellPos{0, 5}, CellActive, 7, 7);
    board.setDigitCell(CellPos{1, 0}, CellLocked, 9, 9);
    board.setDigitCell(CellPos{1, 1}, CellLocked | CellActive, 3, 3);
    board.setDigitCell(CellPos{1, 2}, 0, 1, EmptyValue);
    board.setCellMarks(CellPos{1, 2}, digitBit(1) | digitBit(5) | digitBit(9));
    board.setDigitCell(CellPos{1, 3}, CellActive, 2, EmptyValue);
    board.setCellMarks(CellPos{1, 3}, digitBit(2) | digitBit(4) | digitBit(6) | digitBit(8));
    board.setDigitCell(CellPos{1, 4}, 0, 8, 8);
    board.setDigitCell(CellPos{1, 5}, 0, 4, EmptyValue);
    board.setCellMarks(CellPos{1, 5}, digitBit(3) | digitBit(7));
    board.setClueCell(CellPos{2, 0}, HorzError, 24, 16);
    board.setClueCell(CellPos{2, 1}, VertError, 24, 16);
    board.setClueCell(CellPos{2, 2}, HorzError | VertError, 3, 45);
    board.setClueCell(CellPos{2, 3}, HorzError, 7, NoSum);
    board.setClueCell(CellPos{2, 4}, VertError, NoSum, 8);
    board.setClueCell(CellPos{2, 5}, HorzError | VertError, 17, 9);
    return board;
}

bool highlighted(CellPos pos)
{
    return pos.row == 1 && pos.column >= 4;
}

bool hatched(CellPos pos)
{
    return pos.row == 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kelvar-cell-sheet <bitmap folder> <output.png>\n";
        return 2;
    }
    int height = Gap;
    int width = 0;
    for (const CellSet& set : cellSets) {
        height += Rows * set.cellSize + Gap;
        width = std::max(width, 6 * set.cellSize + 2 * Gap);
    }
    SoftwareCanvas sheet(width, height, Paper);
    SoftwareImageLoader loader(argv[1]);
    int top = Gap;
    for (const CellSet& set : cellSets) {
        const BoardRenderer renderer(loader, set.percent, FieldHighlight::Loaded);
        const BoardRenderer hatching(loader, set.percent, FieldHighlight::Off, ErrorMarks::Hatched);
        Board board = sampleBoard(set.cellSize);
        board.boardRect = Rect{Gap, top, Gap + 6 * set.cellSize, top + Rows * set.cellSize};
        for (const std::vector<BoardCell>& row : board.cellRows)
            for (const BoardCell& cell : row)
                (hatched(cell.pos) ? hatching : renderer).drawCell(board, sheet, cell, highlighted(cell.pos));
        top += Rows * set.cellSize + Gap;
    }
    if (const std::optional<std::string> error = writePng(argv[2], sheet.image)) {
        std::cerr << "kelvar-cell-sheet: " << *error << '\n';
        return 1;
    }
    return 0;
}
