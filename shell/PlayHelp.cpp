// Hint and Check Entries over the board in play. The help's marks on the board are cell flags
// outside the cells' play, so that showing them is no step to undo.
#include "shell/PlayHelp.h"

#include "board/BoardSetup.h"
#include "game/GameBoard.h"
#include "game/GamePuzzle.h"
#include "resources/ResourceIds.h"
#include "shell/MainWindowHandlers.h"
#include "shell/ShellState.h"
#include "shell/UndoHistory.h"

namespace kelvar {

namespace {

// The text stands in the status bar's hint slot until the board changes.
void showHelpText(ShellState& shell, std::string text)
{
    // A hint's words can be any length, so the tail past StatusTextLength is cut off here for
    // every caller.
    if (text.size() > StatusTextLength)
        text.resize(StatusTextLength);
    shell.status.hint = std::move(text);
    showStatus(shell);
}

// Takes the hint's highlight off every cell that has it.
void clearHintCells(ShellState& shell)
{
    Board& board = *shell.app.currentBoard;
    for (const std::vector<BoardCell>& row : board.cellRows)
        for (const BoardCell& cell : row)
            if (cell.flags & (HintProof | HintDecided)) {
                // Both hint flags go together, whichever the cell has. CheckCue is not in the
                // mask, so the cues of wrong entries outlive the hint.
                board.clearCellFlags(cell.pos, HintProof | HintDecided);
                board.refreshCell(cell.pos, shell.app.platform.changes);
            }
}

void markCell(ShellState& shell, CellPos pos, std::uint32_t flag)
{
    Board& board = *shell.app.currentBoard;
    board.setCellFlags(pos, flag);
    board.refreshCell(pos, shell.app.platform.changes);
}

// The engine is built on the first hint and again once boardsBuilt has moved on, so a hint is not
// worked out from the fields of an earlier board. The reference holds until the next rebuild.
BoardHints& boardHints(ShellState& shell)
{
    PlayHelp& help = shell.help;
    if (!help.boardHints || help.hintsBoard != shell.app.boardsBuilt) {
        help.boardHints = std::make_unique<BoardHints>(shell.app);
        // Set after the build: if that throws, the numbers still differ and the next call tries
        // again.
        help.hintsBoard = shell.app.boardsBuilt;
    }
    return *help.boardHints;
}

// The steps a hint may apply; a wrong entry, a solved or an undecided puzzle apply nothing.
bool applies(const Hint& hint)
{
    return hint.kind == HintKind::Step || hint.kind == HintKind::FillMarks || hint.kind == HintKind::Stuck;
}

// What following the hint changes on the player's board, put on the board in play.
void applyHint(ShellState& shell, const BoardHints& hints, const ShownHint& shown)
{
    // The engine follows the hint on a copy, and the copy is then compared with the board the hint
    // was found for. Only cells that differ are written to the board in play, which hint() has
    // just found equal to shown.board.
    PlayerBoard after = shown.board;
    hints.engine().follow(shown.hint, after);
    Board& board = *shell.app.currentBoard;
    for (std::size_t i = 0; i < after.entries.size(); ++i) {
        const CellPos pos = hints.position(static_cast<std::uint16_t>(i));
        // An empty cell is 0 for the engine but EmptyValue on the board, so 0 is turned back: 0 to
        // 7 enters 7, 7 to 0 empties the cell. Marks are compared only where the entry stayed the
        // same, as playerBoard gives a filled cell no marks.
        if (after.entries[i] != shown.board.entries[i]) {
            setCellValue(shell.app, board.getCell(pos), after.entries[i] == 0 ? EmptyValue : after.entries[i],
                         true);
        } else if (after.marks[i] != shown.board.marks[i]) {
            board.setCellMarks(pos, after.marks[i]);
            board.refreshCell(pos, shell.app.platform.changes);
        }
    }
}

void showHint(ShellState& shell, const BoardHints& hints, ShownHint shown)
{
    // The previous hint's highlight goes first, or its cells would stay lit among the new ones.
    clearHintCells(shell);
    for (const CellPos pos : hints.provingCells(shown.hint))
        markCell(shell, pos, HintProof);
    for (const CellDecision& decision : shown.hint.decided) {
        const CellPos pos = hints.position(decision.cell);
        // A decided cell often lies in a proving field and was marked with it just above; it gives
        // up HintProof so that it shows as decided only.
        shell.app.currentBoard->clearCellFlags(pos, HintProof);
        markCell(shell, pos, HintDecided);
    }
    // Counted when shown, not when applied, so a step that is shown and then applied counts once.
    // Hints that apply nothing are free.
    if (applies(shown.hint))
        ++shell.help.hints;
    showHelpText(shell, shown.hint.text);
    // Moved last, because the lines above still read the hint's cells and text.
    shell.help.shown = std::move(shown);
}

} // namespace

BoardHints::BoardHints(const AppState& state) : BoardHints(solutionOf(gameOf(state))) {}

// The engine is built from puzzle_ and keeps reading it, so puzzle_ has to be declared before
// engine_. This is also why the class can't be copied.
BoardHints::BoardHints(const SolutionGrid& solution)
    : puzzle_(fieldsOf(solution)), engine_(puzzle_, digitsOf(solution, puzzle_), solution.columnCount),
      columns_(static_cast<std::int16_t>(solution.columnCount))
{
}

// Entries and marks run in step, one of each per puzzle cell in the engine's order. Marks left
// under an entry are read as 0, so hint() takes no notice of them when it compares two boards.
PlayerBoard BoardHints::playerBoard(const Board& board) const
{
    PlayerBoard player;
    for (std::size_t i = 0; i < puzzle_.cellCount(); ++i) {
        const BoardCell cell = board.getCell(position(static_cast<std::uint16_t>(i)));
        const bool entered = cell.value != EmptyValue;
        player.entries.push_back(entered ? cell.value : 0);
        player.marks.push_back(entered ? 0 : cell.marks);
    }
    return player;
}

// gridIndex counts the grid row by row: with 10 columns, index 23 is row 2, column 3. The cell
// must be below puzzle_.cellCount().
CellPos BoardHints::position(std::uint16_t cell) const
{
    const std::uint16_t index = puzzle_.gridIndex[cell];
    return CellPos{static_cast<std::int16_t>(index / columns_), static_cast<std::int16_t>(index % columns_)};
}

// A cell can come up twice, for example where two proving fields cross; showHint only sets a flag
// on each, so that does no harm.
std::vector<CellPos> BoardHints::provingCells(const Hint& hint) const
{
    std::vector<CellPos> cells;
    for (const std::uint16_t cell : hint.cells)
        cells.push_back(position(cell));
    for (const std::uint16_t field : hint.fields) {
        const PuzzleField& proving = puzzle_.fields[field];
        for (std::size_t i = 0; i < proving.length; ++i)
            cells.push_back(position(proving.cells[i]));
    }
    return cells;
}

void hint(ShellState& shell)
{
    if (!shell.app.currentBoard)
        return;
    const BoardHints& hints = boardHints(shell);
    PlayerBoard board = hints.playerBoard(*shell.app.currentBoard);
    // A reference to the kept hint, not a copy: applyHint reads through it, so the hint may not be
    // reset before applyHint returns. helpAfterChange drops it after the change.
    const std::optional<ShownHint>& shown = shell.help.shown;
    // The same entries and marks mean that nothing has changed since the hint was shown, so this
    // press applies it, or repeats its text if there is nothing to apply. Neither adds to the
    // count.
    if (shown && shown->board.entries == board.entries && shown->board.marks == board.marks) {
        if (applies(shown->hint))
            applyHint(shell, hints, *shown);
        else
            showHelpText(shell, shown->hint.text);
        return;
    }
    // The search reads the board before it is moved into the ShownHint, where the next press finds
    // it for the comparison.
    Hint next = hints.engine().next(board);
    showHint(shell, hints, ShownHint{std::move(next), std::move(board)});
}

void checkEntries(ShellState& shell)
{
    if (!shell.app.currentBoard)
        return;
    Board& board = *shell.app.currentBoard;
    std::uint32_t wrong = 0;
    for (const std::vector<BoardCell>& row : board.cellRows)
        for (const BoardCell& cell : row)
            if (cell.kind == DigitCell && cell.value != EmptyValue && cell.value != cell.answer) {
                // A cell cued by an earlier check still counts as wrong; it is just not marked
                // again. Empty cells don't count.
                ++wrong;
                if (!(cell.flags & CheckCue))
                    markCell(shell, cell.pos, CheckCue);
            }
    // Counts even when nothing is wrong, as learning that is help too: solvedText then gives no
    // time.
    ++shell.help.checks;
    Resources& strings = shell.platform.resources;
    showHelpText(shell, wrong == 0   ? strings.loadString(IDS_EVERY_ENTRY_RIGHT, StatusTextLength)
                        : wrong == 1 ? strings.loadString(IDS_ONE_ENTRY_WRONG, StatusTextLength)
                                     : std::to_string(wrong) + " " +
                                           strings.loadString(IDS_ENTRIES_WRONG, StatusTextLength));
}

// Needs a board in play. Only the changed cells lose their cue, even if the new entry is wrong as
// well; other wrong entries keep theirs until they change.
void helpAfterChange(ShellState& shell, const std::vector<CellChange>& changes)
{
    Board& board = *shell.app.currentBoard;
    for (const CellChange& change : changes)
        if (board.getCell(change.pos).flags & CheckCue) {
            board.clearCellFlags(change.pos, CheckCue);
            board.refreshCell(change.pos, shell.app.platform.changes);
        }
    // The step was worked out for the board before the change, so its highlight goes from the
    // whole board and the next press searches anew.
    clearHintCells(shell);
    shell.help.shown.reset();
}

// boardHints may stay, since its hintsBoard tells the next hint whether it has to be rebuilt.
void resetHelp(ShellState& shell)
{
    shell.help.hints = 0;
    shell.help.checks = 0;
    shell.help.shown.reset();
}

} // namespace kelvar
