// Board set-up from a solution, value entry with field checks, and making a puzzle current.
#include "board/BoardSetup.h"

#include "board/ActiveCell.h"
#include "board/CellMarks.h"
#include "board/FieldWalk.h"
#include "generation/PuzzleJob.h"

namespace kelvar {

namespace {

// One direction of the field check: the axis of the field and the clue fields it reads.
struct FieldDirection {
    FieldAxis axis;
    std::uint32_t errorFlag;
    std::uint8_t BoardCell::*sum;
};

constexpr FieldDirection horizontal{FieldAxis::Horizontal, HorzError, &BoardCell::horzSum};
constexpr FieldDirection vertical{FieldAxis::Vertical, VertError, &BoardCell::vertSum};

// Marks the field's clue while the field holds a repeated digit, or is full with a wrong total;
// repaints the clue only when its mark changes.
void checkField(AppState& state, CellPos from, const FieldDirection& direction)
{
    Board& board = *state.currentBoard;
    const CellPos cluePos = fieldClue(board, from, direction.axis);
    const BoardCell clue = board.getCell(cluePos);

    std::uint16_t sum = 0;
    std::uint16_t seen = 0;
    bool full = true;
    bool repeated = false;
    for (CellPos pos = nextFieldCell(board, cluePos, direction.axis); pos != NoCell;
         pos = nextFieldCell(board, pos, direction.axis)) {
        const std::uint8_t value = board.getCell(pos).value;
        if (value == EmptyValue) {
            full = false;
            continue;
        }
        sum = static_cast<std::uint16_t>(sum + value);
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << (value - 1));
        if (seen & bit) {
            repeated = true;
            break;
        }
        seen |= bit;
    }

    const bool wrong = repeated || (full && sum != clue.*direction.sum);
    const bool marked = (clue.flags & direction.errorFlag) != 0;
    if (wrong == marked)
        return;
    if (wrong)
        board.setCellFlags(cluePos, direction.errorFlag);
    else
        board.clearCellFlags(cluePos, direction.errorFlag);
    board.refreshCell(cluePos, state.platform.changes);
}

} // namespace

void putBoardInPlay(AppState& state, std::unique_ptr<Board> board)
{
    state.activePos = NoCell;
    board->setCellSize(static_cast<std::uint16_t>(state.renderer.cellSize()));
    state.currentBoard = std::move(board);
    ++state.boardsBuilt;
    const Board& inPlay = *state.currentBoard;
    for (std::int16_t r = 0; r < inPlay.rowCount; ++r)
        for (std::int16_t c = 0; c < inPlay.columnCount; ++c)
            if (inPlay.kindAt(CellPos{r, c}) == DigitCell) {
                activateCell(state, inPlay.getCell(CellPos{r, c}), true);
                return;
            }
}

void buildBoard(AppState& state, const SolutionGrid& solution)
{
    // Built aside and handed over whole, so that nothing ever sees a half-built board.
    auto board = std::make_unique<Board>();
    board->setRowCount(static_cast<std::int16_t>(solution.rowCount));
    board->setColumnCount(static_cast<std::int16_t>(solution.columnCount));
    for (std::int16_t r = 0; r < board->rowCount; ++r) {
        for (std::int16_t c = 0; c < board->columnCount; ++c) {
            const CellPos pos{r, c};
            const SolutionCell& s = solution.cellAt(r, c);
            if (s.kind == SolutionDigit)
                board->setDigitCell(pos, 0, s.digit, EmptyValue);
            else if (s.horzLength != 0 || s.vertLength != 0)
                board->setClueCell(pos, 0, s.horzSum, s.vertSum);
            else
                board->setBlockCell(pos, 0);
        }
    }
    putBoardInPlay(state, std::move(board));
}

void setCellValue(AppState& state, const BoardCell& cell, std::uint8_t value, bool repaint)
{
    if (cell.kind != DigitCell)
        return;
    Board& board = *state.currentBoard;
    board.setDigitCell(cell.pos, cell.flags, cell.answer, value);
    // A value of the player's own, even one that a shown answer had, is no help any more.
    if (value != cell.value)
        board.setShownByAnswer(cell.pos, false);
    if (repaint) {
        board.refreshCell(cell.pos, state.platform.changes);
        if (cell.pos == state.activePos)
            reportActiveCell(state);
    }
    checkField(state, cell.pos, horizontal);
    checkField(state, cell.pos, vertical);
    if (value != EmptyValue)
        removeMarkFromFields(state, cell.pos, value);
}

void makeSolutionCurrent(AppState& state, const SolutionGrid& solution, PuzzleLevel level)
{
    state.currentBoard.reset();
    buildBoard(state, solution);
    state.puzzleLevel = level;
}

bool makePuzzleCurrent(AppState& state, const LayoutGrid& layout, PuzzleLevel level)
{
    PuzzleRequest request;
    request.level = level;
    request.seed = state.random.seedFromHere();
    request.fixedLayout = &layout;
    request.retry = false;
    PuzzleJob job(request);
    const JobState end = finishJob(job);
    state.random = job.random();
    if (end != JobState::Made)
        return false;
    makeSolutionCurrent(state, job.solution(), level);
    return true;
}

bool fillAgain(AppState& state)
{
    return makePuzzleCurrent(state, *state.currentLayout, state.puzzleLevel);
}

} // namespace kelvar
