// The solved text with the time taken from the tick count when it is shown (no timer runs), and
// the combinations line cut at whole combinations.
#include "shell/PlayStatus.h"

#include "board/FieldCombinations.h"
#include "resources/ResourceIds.h"
#include "shell/DailyTimes.h"
#include "shell/MainWindowHandlers.h"
#include "shell/ShellState.h"

namespace kelvar {

namespace {

constexpr std::size_t CombinationsLineLength = 60;
constexpr std::string_view Ellipsis = "...";
// After a daily puzzle's solved time: the best of the kept ones.
constexpr std::string_view BestTimeText = " (best ";

std::string twoDigits(std::uint32_t n)
{
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// The open digits of every combination, each a piece of the line with its leading space.
void addField(std::vector<std::string>& pieces, const Board& board, CellPos active, FieldAxis axis)
{
    const FieldOptions options = fieldOptions(board, active, axis);
    if (options.sum >= FirstNoSum)
        return;
    pieces.push_back(std::string(pieces.empty() ? "" : "  ") +
                     (axis == FieldAxis::Horizontal ? "Across " : "Down ") + std::to_string(options.sum) +
                     " in " + std::to_string(options.length) + ":");
    if (options.combinations.empty()) {
        pieces.emplace_back(" none");
        return;
    }
    for (const DigitMask combination : options.combinations) {
        std::string digits = " ";
        for (unsigned digit = 1; digit <= 9; ++digit)
            if (combination & ~options.placed & digitBit(digit))
                digits += static_cast<char>('0' + digit);
        // A full field: nothing left open in it.
        pieces.push_back(digits.size() > 1 ? digits : " -");
    }
}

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
    const std::uint32_t hints = shell.help.hints;
    if (shownByAnswer(*shell.app.currentBoard) || shell.help.checks != 0)
        return "Solved with help";
    if (hints != 0)
        return "Solved with " + std::to_string(hints) + (hints == 1 ? " hint" : " hints");
    std::string text = "Solved in " + playTimeText(shell.playClock.playedAt(*shell.solvedTick));
    if (shell.game.daily && shell.game.dailyBest)
        text += std::string(BestTimeText) + playTimeText(*shell.game.dailyBest) + ")";
    return text;
}

// A daily puzzle solved by the player alone: its time joins the kept ones.
void keepDailySolve(ShellState& shell)
{
    shell.game.dailyBest.reset();
    if (!shell.game.daily || shell.help.hints != 0 || shell.help.checks != 0 ||
        shownByAnswer(*shell.app.currentBoard))
        return;
    shell.game.dailyBest = keepDailyTime(shell.platform.stateFiles,
                                         {*shell.game.daily, shell.playClock.playedAt(*shell.solvedTick)});
}

} // namespace

std::string playTimeText(std::uint32_t milliseconds)
{
    const std::uint32_t seconds = milliseconds / 1000;
    const std::uint32_t hours = seconds / 3600;
    const std::uint32_t minutes = seconds / 60 % 60;
    if (hours > 0)
        return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds % 60);
    return std::to_string(minutes) + ":" + twoDigits(seconds % 60);
}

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
    return anyDigit;
}

std::string combinationsLine(const Board& board, CellPos active)
{
    std::vector<std::string> pieces;
    addField(pieces, board, active, FieldAxis::Horizontal);
    addField(pieces, board, active, FieldAxis::Vertical);
    std::string whole;
    for (const std::string& piece : pieces)
        whole += piece;
    if (whole.size() <= CombinationsLineLength)
        return whole;
    std::string line;
    for (const std::string& piece : pieces) {
        if (line.size() + piece.size() + Ellipsis.size() > CombinationsLineLength)
            break;
        line += piece;
    }
    return line + std::string(Ellipsis);
}

void showPlayStatus(ShellState& shell, bool boardChanged)
{
    AppState& app = shell.app;
    if (!app.currentBoard)
        return;
    const Board& board = *app.currentBoard;
    StatusSlots& status = shell.status;
    const bool playTextBefore = status.hint || status.solved || status.combinations;
    if (boardChanged) {
        // A change makes the texts of the board before it out of date.
        status.hint.reset();
        if (isSolved(board)) {
            if (!shell.solvedTick) {
                shell.solvedTick = shell.platform.clock.ticks();
                keepDailySolve(shell);
            }
            status.solved = solvedText(shell);
        } else {
            shell.solvedTick.reset();
            status.solved.reset();
        }
    }
    if (shell.showCombinations && app.activePos != NoCell && board.kindAt(app.activePos) == DigitCell)
        status.combinations = combinationsLine(board, app.activePos);
    else if (boardChanged)
        status.combinations.reset();
    // A play text that a change made out of date gives way to "Ready".
    if (boardChanged && playTextBefore && !status.solved && !status.combinations)
        status.rest = "Ready";
    showStatus(shell);
}

void setShowCombinations(ShellState& shell, bool on)
{
    shell.showCombinations = on;
    shell.platform.settingsMenu.setItemChecked(IDM_SHOW_COMBINATIONS, on);
    if (on) {
        showPlayStatus(shell, false);
    } else if (shell.status.combinations) {
        shell.status.combinations.reset();
        shell.status.rest = "Ready";
        showStatus(shell);
    }
}

} // namespace kelvar
