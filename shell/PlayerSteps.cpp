// Steps found by comparing every cell's play state before and after an input: no command needs
// to say what it changed, and a step holds exactly the cells it touched.
#include "shell/PlayerSteps.h"

#include "board/ActiveCell.h"
#include "resources/ResourceIds.h"
#include "shell/ClockPart.h"
#include "shell/GameCommands.h"
#include "shell/KeptGame.h"
#include "shell/PlayHelp.h"
#include "shell/PlayStatus.h"
#include "shell/ShellState.h"

namespace kelvar {

namespace {

// Steps kept per digit cell of the board.
constexpr std::size_t StepsPerDigitCell = 20;

std::vector<CellPlay> boardPlay(const Board& board)
{
    std::vector<CellPlay> play;
    play.reserve(static_cast<std::size_t>(board.rowCount) * static_cast<std::size_t>(board.columnCount));
    for (const std::vector<BoardCell>& row : board.cellRows)
        for (const BoardCell& cell : row)
            play.push_back(cellPlay(cell));
    return play;
}

// What the title and the clock say after any input, since any may have changed the game.
void showGameState(ShellState& shell)
{
    noteGameChanges(shell);
    updateClock(shell);
}

void showHistoryState(ShellState& shell)
{
    shell.platform.gameMenu.setItemGrayed(IDM_UNDO, !shell.history.canUndo());
    shell.platform.gameMenu.setItemGrayed(IDM_REDO, !shell.history.canRedo());
}

// The step's cells as they were before it (undo) or after it (redo), each repainted.
void apply(ShellState& shell, const PlayStep& step, bool after)
{
    Board& board = *shell.app.currentBoard;
    for (const CellChange& change : step.changes) {
        restoreCellPlay(board, change.pos, after ? change.after : change.before);
        board.refreshCell(change.pos, shell.app.platform.changes);
    }
}

// The active cell goes to the step's cell; that move never locks the cell it leaves.
void focusOn(ShellState& shell, CellPos pos)
{
    AppState& app = shell.app;
    if (pos == NoCell || app.currentBoard->kindAt(pos) != DigitCell)
        return;
    const AppFlags flags = app.appFlags;
    app.appFlags &= ~AutoLock;
    selectCell(app, app.currentBoard->getCell(pos), true);
    app.appFlags = static_cast<AppFlags>((app.appFlags & ~AutoLock) | (flags & AutoLock));
    reportActiveCell(app);
}

void replay(ShellState& shell, const PlayStep& step, bool after)
{
    ++shell.replays;
    apply(shell, step, after);
    helpAfterChange(shell, step.changes);
    focusOn(shell, step.focus);
    showHistoryState(shell);
    showPlayStatus(shell, true);
    noteGameChanged(shell);
    showGameState(shell);
}

} // namespace

StepRecorder::StepRecorder(ShellState& shell)
    : shell_(shell), boardsBuilt_(shell.app.boardsBuilt), replays_(shell.replays),
      activeBefore_(shell.app.activePos)
{
    if (++shell.stepDepth != 1 || !shell.app.currentBoard)
        return;
    startHistoryIfNewBoard(shell);
    before_ = boardPlay(*shell.app.currentBoard);
}

StepRecorder::~StepRecorder()
{
    --shell_.stepDepth;
}

void StepRecorder::finish(Key chordKey, bool countsAsInput)
{
    if (shell_.stepDepth != 1 || !shell_.app.currentBoard)
        return;
    record(chordKey, countsAsInput);
    showGameState(shell_);
}

void StepRecorder::record(Key chordKey, bool countsAsInput)
{
    AppState& app = shell_.app;
    if (app.boardsBuilt != boardsBuilt_) {
        startHistoryIfNewBoard(shell_);
        noteGameChanged(shell_);
        return;
    }
    // An undo or redo inside this input has been shown already and is no new step.
    if (shell_.replays != replays_)
        return;
    const Board& board = *app.currentBoard;
    PlayStep step;
    step.chordKey = chordKey;
    step.focus = activeBefore_;
    bool focusChanged = false;
    std::size_t i = 0;
    for (const std::vector<BoardCell>& row : board.cellRows) {
        for (const BoardCell& cell : row) {
            const CellPlay now = cellPlay(cell);
            if (now != before_[i]) {
                step.changes.push_back({cell.pos, before_[i], now});
                focusChanged = focusChanged || (cell.kind == DigitCell && cell.pos == activeBefore_);
            }
            ++i;
        }
    }
    // A step that leaves the active cell alone goes back to the first digit cell it changed.
    if (!focusChanged)
        for (const CellChange& change : step.changes)
            if (board.kindAt(change.pos) == DigitCell) {
                step.focus = change.pos;
                break;
            }

    const bool changed = !step.changes.empty();
    if (changed) {
        helpAfterChange(shell_, step.changes);
        shell_.history.record(std::move(step));
        showHistoryState(shell_);
    } else if (countsAsInput && chordKey == Key::None) {
        shell_.history.endChord();
    }
    if (changed || app.activePos != activeBefore_) {
        showPlayStatus(shell_, changed);
        noteGameChanged(shell_);
    }
}

void startHistoryIfNewBoard(ShellState& shell)
{
    AppState& app = shell.app;
    if (!app.currentBoard || app.boardsBuilt == shell.historyBoard)
        return;
    shell.historyBoard = app.boardsBuilt;
    std::size_t digitCells = 0;
    for (const std::vector<BoardCell>& row : app.currentBoard->cellRows)
        for (const BoardCell& cell : row)
            digitCells += cell.kind == DigitCell ? 1 : 0;
    shell.history.reset(StepsPerDigitCell * digitCells);
    noteGameChanged(shell);
    shell.playClock = PlayClock{shell.platform.clock.ticks(), 0};
    shell.solvedTick.reset();
    resetHelp(shell);
    showHistoryState(shell);
    // The old board's texts go; the bar shows it at its next change, or a size change's "Ready".
    StatusSlots& status = shell.status;
    status.hint.reset();
    if (status.solved || status.combinations) {
        status.solved.reset();
        status.combinations.reset();
        status.rest = "Ready";
    }
}

void revertHeldChordSteps(ShellState& shell)
{
    if (!shell.app.currentBoard)
        return;
    bool reverted = false;
    while (const std::optional<PlayStep> step = shell.history.takeHeldChordStep(shell.platform.keys)) {
        ++shell.replays;
        apply(shell, *step, false);
        reverted = true;
    }
    if (reverted) {
        reportActiveCell(shell.app);
        showHistoryState(shell);
        noteGameChanged(shell);
        showGameState(shell);
    }
}

void undoStep(ShellState& shell)
{
    revertHeldChordSteps(shell);
    if (const std::optional<PlayStep> step = shell.history.undo())
        replay(shell, *step, false);
}

void redoStep(ShellState& shell)
{
    revertHeldChordSteps(shell);
    if (const std::optional<PlayStep> step = shell.history.redo())
        replay(shell, *step, true);
}

} // namespace kelvar
