// The solved text with the time taken from the tick count when it is shown (no timer runs), and
// the combinations line.
#include "shell/PlayStatus.h"

#include "board/FieldCombinations.h"
#include "resources/ResourceIds.h"
#include "shell/DailyTimes.h"
#include "shell/MainWindowHandlers.h"
#include "shell/ShellState.h"

#include "platform/text/Placeholders.h"

namespace kelvar {

namespace {

// For 0 to 99 only: 7 gives "07", 42 gives "42".
std::string twoDigits(std::uint32_t n)
{
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// The open digits of every combination, each a piece of the line with its leading space.
void addField(std::vector<std::string>& pieces, Resources& texts, const Board& board, CellPos active,
              FieldAxis axis)
{
    // A sum from FirstNoSum on means there is no sum to combine for, and the field adds nothing to
    // the line.
    const FieldOptions options = fieldOptions(board, active, axis);
    if (options.sum >= FirstNoSum)
        return;
    const std::string sum = std::to_string(options.sum);
    const std::string length = std::to_string(options.length);
    // Two spaces part the second field from the first; whichever field comes first in the line
    // starts without them.
    std::string piece = pieces.empty() ? "" : "  ";
    piece += fillIn(axis == FieldAxis::Horizontal ? texts.translate("Across {sum} in {cells}:")
                                                  : texts.translate("Down {sum} in {cells}:"),
                    {{"sum", sum}, {"cells", length}});
    pieces.push_back(std::move(piece));
    if (options.combinations.empty()) {
        std::string none = " ";
        none += texts.translate("none");
        pieces.push_back(std::move(none));
        return;
    }
    // Digits already placed in the field are masked out: with 8 placed, the combination 689 is
    // shown as " 69".
    for (const DigitMask combination : options.combinations) {
        std::string digits = " ";
        for (unsigned digit = 1; digit <= 9; ++digit)
            if (combination & ~options.placed & digitBit(digit))
                digits += static_cast<char>('0' + digit);
        // A full field: nothing left open in it.
        pieces.push_back(digits.size() > 1 ? digits : " -");
    }
}

// A single cell filled by Show Answer is enough to make the whole solve a helped one.
bool shownByAnswer(const Board& board)
{
    for (const std::vector<BoardCell>& row : board.cellRows)
        for (const BoardCell& cell : row)
            if (cell.kind == DigitCell && cell.shownByAnswer)
                return true;
    return false;
}

// Show Answer and Check Entries are help; hints are counted.
std::string solvedText(const ShellState& shell)
{
    // Needs a board and a set solvedTick. The strongest help decides: two hints and one check give
    // "Solved with help", two hints alone "Solved with 2 hints", and only a solve without either
    // shows its time.
    Resources& texts = shell.platform.resources;
    const std::uint32_t hints = shell.help.hints;
    if (shownByAnswer(*shell.app.currentBoard) || shell.help.checks != 0)
        return std::string(texts.translate("Solved with help"));
    if (hints != 0)
        return fillIn(hints == 1 ? texts.translate("Solved with 1 hint")
                                 : texts.translate("Solved with {count} hints"),
                      {{"count", std::to_string(hints)}});
    // Measured at the tick of the solve, not at the present one, so making the text again later
    // doesn't add the time since.
    const std::string time = playTimeText(shell.playClock.playedAt(*shell.solvedTick));
    if (shell.game.daily && shell.game.dailyBest)
        return fillIn(texts.translate("Solved in {time} (best {best})"),
                      {{"time", time}, {"best", playTimeText(*shell.game.dailyBest)}});
    return fillIn(texts.translate("Solved in {time}"), {{"time", time}});
}

// A daily puzzle solved by the player alone: its time joins the kept ones.
void keepDailySolve(ShellState& shell)
{
    // Cleared before the checks, so that a best time from an earlier solve can't remain when this
    // one doesn't count.
    shell.game.dailyBest.reset();
    if (!shell.game.daily || shell.help.hints != 0 || shell.help.checks != 0 ||
        shownByAnswer(*shell.app.currentBoard))
        return;
    shell.game.dailyBest = keepDailyTime(shell.platform.stateFiles,
                                         {*shell.game.daily, shell.playClock.playedAt(*shell.solvedTick)});
}

} // namespace

// Parts of a second are dropped: 59,999 ms is "0:59", and 3,725,000 ms is 3725 seconds, or
// "1:02:05".
std::string playTimeText(std::uint32_t milliseconds)
{
    const std::uint32_t seconds = milliseconds / 1000;
    // Hours are not wrapped into days; the largest value gives 1193:02:47. Minutes and seconds
    // stay below 60, within what twoDigits can write.
    const std::uint32_t hours = seconds / 3600;
    const std::uint32_t minutes = seconds / 60 % 60;
    if (hours > 0)
        return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds % 60);
    return std::to_string(minutes) + ":" + twoDigits(seconds % 60);
}

// Goes by the error flags on the clues, not by the cells' answers, so those flags must be up to
// date before the call.
bool isSolved(const Board& board)
{
    bool anyDigit = false;
    for (const std::vector<BoardCell>& row : board.cellRows)
        for (const BoardCell& cell : row) {
            if (cell.kind == DigitCell && cell.value == EmptyValue)
                return false;
            if (cell.kind == ClueCell && (cell.flags & (HorzError | VertError)))
                return false;
            anyDigit = anyDigit || cell.kind == DigitCell;
        }
    // A board without a digit cell has nothing to solve and doesn't count as solved.
    return anyDigit;
}

// Both fields share one list, which is how the second addField knows whether to put a gap before
// its text. The line is empty if neither field has a sum.
std::string combinationsLine(const Board& board, CellPos active, Resources& texts)
{
    std::vector<std::string> pieces;
    addField(pieces, texts, board, active, FieldAxis::Horizontal);
    addField(pieces, texts, board, active, FieldAxis::Vertical);
    std::string whole;
    for (const std::string& piece : pieces)
        whole += piece;
    return whole;
}

void showPlayStatus(ShellState& shell, bool boardChanged)
{
    AppState& app = shell.app;
    if (!app.currentBoard)
        return;
    const Board& board = *app.currentBoard;
    StatusSlots& status = shell.status;
    // Read before the texts are reset below, as it decides whether "Ready" has to take the place
    // of one.
    const bool playTextBefore = status.hint || status.solved || status.combinations;
    if (boardChanged) {
        // A change makes the texts of the board before it out of date.
        status.hint.reset();
        if (isSolved(board)) {
            // Only the change that solves the board sets the tick and keeps the daily time;
            // further changes on a board that stays solved do neither.
            if (!shell.solvedTick) {
                // The order matters: keepDailySolve reads solvedTick, and solvedText then shows
                // the dailyBest it leaves.
                shell.solvedTick = shell.platform.clock.ticks();
                keepDailySolve(shell);
            }
            status.solved = solvedText(shell);
        } else {
            // Solving the board again after this takes a new tick, and so a new time.
            shell.solvedTick.reset();
            status.solved.reset();
        }
    }
    // The line is made anew on a move as well as on a change. A move to a cell that is no digit
    // cell leaves the last line standing; only a change removes it.
    if (shell.showCombinations && app.activePos != NoCell && board.kindAt(app.activePos) == DigitCell)
        status.combinations = combinationsLine(board, app.activePos, shell.platform.resources);
    else if (boardChanged)
        status.combinations.reset();
    // A play text that a change made out of date gives way to "Ready".
    if (boardChanged && playTextBefore && !status.solved && !status.combinations)
        status.rest = "Ready";
    showStatus(shell);
}

void retranslateStatus(ShellState& shell)
{
    StatusSlots& status = shell.status;
    // The hint slot holds finished words with nothing to make them again from, so they are
    // dropped.
    if (status.hint) {
        status.hint.reset();
        status.rest = "Ready";
    }
    // showPlayStatus returns early without a board, so the bar has to be refreshed here.
    if (!shell.app.currentBoard) {
        showStatus(shell);
        return;
    }
    // Made from the kept solvedTick, so the time stays the same. Passing false below keeps the
    // tick as it is and the daily time from being kept twice.
    if (status.solved)
        status.solved = solvedText(shell);
    showPlayStatus(shell, false);
}

void setShowCombinations(ShellState& shell, bool on)
{
    shell.showCombinations = on;
    shell.platform.settingsMenu.setItemChecked(IDM_SHOW_COMBINATIONS, on);
    if (on) {
        // Nothing on the board has changed, so a hint's text and the solved text stay as they are.
        showPlayStatus(shell, false);
    } else if (shell.status.combinations) {
        // Without a line on show there is nothing to take away, and the other texts are left
        // alone.
        shell.status.combinations.reset();
        shell.status.rest = "Ready";
        showStatus(shell);
    }
}

} // namespace kelvar
