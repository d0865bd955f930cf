// Marks change through one setter that repaints the cell and the Cell menu when they differ.
#include "board/CellMarks.h"

#include "board/ActiveCell.h"
#include "board/FieldCombinations.h"

namespace kelvar {

namespace {

// Marks equal to the cell's own return before anything is written, so callers can pass every cell
// of a field without repainting those already right.
void setMarks(AppState& state, CellPos pos, DigitMask marks)
{
    Board& board = *state.currentBoard;
    if (board.getCell(pos).marks == marks)
        return;
    board.setCellMarks(pos, marks);
    board.refreshCell(pos, state.platform.mainWindow);
    if (pos == state.activePos)
        updateCellMenu(state);
}

bool takesMarks(const BoardCell& cell)
{
    return cell.kind == DigitCell && cell.value == EmptyValue && !(cell.flags & CellLocked);
}

template <class Action> void forEachDigitCell(const Board& board, Action action)
{
    for (const std::vector<BoardCell>& row : board.cellRows)
        for (const BoardCell& cell : row)
            if (cell.kind == DigitCell)
                action(cell);
}

} // namespace

void toggleCellMark(AppState& state, const BoardCell& cell, unsigned digit)
{
    // The range is tested before digitBit sees the digit. The exclusive or flips one bit: marks 2
    // and 5 toggled with 5 leave 2, and toggled again give both back.
    if (takesMarks(cell) && digit >= 1 && digit <= 9)
        setMarks(state, cell.pos, static_cast<DigitMask>(cell.marks ^ digitBit(digit)));
}

void clearCellMarks(AppState& state, const BoardCell& cell)
{
    if (takesMarks(cell))
        setMarks(state, cell.pos, 0);
}

// Starts at each field's clue, so cells on both sides of pos are reached. takesMarks is not asked
// here: locked cells lose the mark too.
void removeMarkFromFields(AppState& state, CellPos pos, unsigned digit)
{
    const Board& board = *state.currentBoard;
    for (const FieldAxis axis : {FieldAxis::Horizontal, FieldAxis::Vertical})
        for (CellPos at = nextFieldCell(board, fieldClue(board, pos, axis), axis); at != NoCell;
             at = nextFieldCell(board, at, axis))
            if (at != pos)
                setMarks(state, at, static_cast<DigitMask>(board.getCell(at).marks & ~digitBit(digit)));
}

void fillInAllMarks(AppState& state)
{
    // Computed over the board as it stands, before any cell changes.
    std::vector<std::pair<CellPos, DigitMask>> filled;
    forEachDigitCell(*state.currentBoard, [&](const BoardCell& cell) {
        // Cells with a value stay out of the list and so keep the marks they have.
        if (cell.value != EmptyValue)
            return;
        const Board& board = *state.currentBoard;
        // A digit must be open in both fields: sums 3 and 4 over two empty cells each allow 1, 2
        // and 1, 3, so the cell gets mark 1.
        filled.emplace_back(cell.pos, static_cast<DigitMask>(
                                          openDigits(fieldOptions(board, cell.pos, FieldAxis::Horizontal)) &
                                          openDigits(fieldOptions(board, cell.pos, FieldAxis::Vertical))));
    });
    for (const auto& [pos, marks] : filled)
        setMarks(state, pos, marks);
}

void clearAllMarks(AppState& state)
{
    // Positions are gathered first, so no cell changes while the board's rows are being walked.
    // Locked cells are cleared as well.
    std::vector<CellPos> marked;
    forEachDigitCell(*state.currentBoard, [&](const BoardCell& cell) {
        if (cell.marks != 0)
            marked.push_back(cell.pos);
    });
    for (const CellPos pos : marked)
        setMarks(state, pos, 0);
}

} // namespace kelvar
