// The shell under play, and the rules of play checked from the board alone.
#include "tests/shell/PlayingShell.h"

#include "board/ActiveCell.h"
#include "board/BoardRenderer.h"
#include "board/BoardSetup.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/PlayerSteps.h"

#include <sstream>

namespace kelvar {

namespace {

// Turns plain events into calls of the shell's handlers over fakes and compares what comes out
// with what the board itself implies. A case goes through expectPlayCase: play sets up the board,
// perform sends one event at a time, and playRuleBreaks runs after each of them. Clue marks and
// Cell menu items are worked out anew from the cells, so a stale mark or menu shows up as a
// difference. The board has to be put in play before cells are read, because digitCells and cell
// go straight through currentBoard.
std::string at(CellPos pos)
{
    std::ostringstream out;
    out << "(" << pos.row << ", " << pos.column << ")";
    return out.str();
}

// Whether the field after the clue, along the step, holds a repeated digit or is full with a
// total other than sum. A clue without cells after it marks nothing.
bool fieldIsWrong(const Board& board, CellPos clue, std::int16_t rowStep, std::int16_t columnStep,
                  std::uint8_t sum)
{
    // Bit v is set once digit v has been met, so the second 3 in 3, 3 finds bit 3 taken.
    unsigned seen = 0;
    int total = 0;
    int cells = 0;
    bool full = true;
    // The steps are 0 or 1, so the walk only moves right or down and needs only the upper bounds.
    // It ends at the edge or at the first cell that is no digit cell: from the clue at (1, 0) of
    // TwoRowBoard it takes columns 1 to 3 and stops at the clue in column 4.
    for (CellPos pos{static_cast<std::int16_t>(clue.row + rowStep),
                     static_cast<std::int16_t>(clue.column + columnStep)};
         pos.row < board.rowCount && pos.column < board.columnCount && board.kindAt(pos) == DigitCell;
         pos = CellPos{static_cast<std::int16_t>(pos.row + rowStep),
                       static_cast<std::int16_t>(pos.column + columnStep)}) {
        ++cells;
        const std::uint8_t value = board.getCell(pos).value;
        if (value == EmptyValue) {
            full = false;
            // The walk goes on past an empty cell, since a digit repeated further along makes the
            // field wrong even while it has gaps.
            continue;
        }
        if (seen & (1u << value))
            return true;
        seen |= 1u << value;
        total += value;
    }
    // A total counts only in a full field. With sum 16, the digits 3 5 9 give 17 and are wrong,
    // while 9 8 and a gap also make 17 but are not marked yet.
    return cells > 0 && full && total != sum;
}

} // namespace

bool sameImages(const BoardCell& a, const BoardCell& b)
{
    // The kind of a alone picks the comparison, so both arguments have to be of the same kind.
    switch (a.kind) {
    case DigitCell: {
        const DigitImages da = digitImagesOf(a);
        const DigitImages db = digitImagesOf(b);
        return da.background == db.background && da.digitGlyph == db.digitGlyph &&
               da.digitStrip == db.digitStrip;
    }
    case ClueCell: {
        const ClueImages ca = clueImagesOf(a);
        const ClueImages cb = clueImagesOf(b);
        return ca.background == cb.background && ca.horzTens == cb.horzTens && ca.horzOnes == cb.horzOnes &&
               ca.vertTens == cb.vertTens && ca.vertOnes == cb.vertOnes && ca.horzStrip == cb.horzStrip &&
               ca.vertStrip == cb.vertStrip && ca.horzShown == cb.horzShown && ca.vertShown == cb.vertShown;
    }
    default:
        return true;
    }
}

// A clue reads down\across, with - for no sum: 4\- stands over 3 and 1, and -\16 stands before 3 5
// 8. The digits are the answers, not entries; the digit cells start empty.
const std::vector<std::string> TwoRowBoard = {
    "#     4\\-  13\\-  17\\-  #     4\\-  3\\-",
    "-\\16  3     5      8      -\\3  1     2",
    "-\\18  1     8      9      -\\4  3     1",
};

// The pressed key is not added to held. A test that wants it seen as down during the event lists
// it there too, as in key(Key::Control, {Key::Control}).
PlayEvent key(Key key, std::set<Key> held)
{
    return {PlayEvent::Key, static_cast<int>(key), 0, ModifierKeys::None, std::move(held)};
}
// The cell becomes a pixel here, so the handler has to find the cell again: (1, 2) gives x = 62
// and y = 37.
PlayEvent moveTo(CellPos pos, ModifierKeys mouseKeys)
{
    return {PlayEvent::Move, middleX(pos), middleY(pos), mouseKeys, {}};
}
PlayEvent clickOn(CellPos pos)
{
    return {PlayEvent::LeftClick, middleX(pos), middleY(pos), ModifierKeys::None, {}};
}
PlayEvent rightClickOn(CellPos pos)
{
    return {PlayEvent::RightClick, middleX(pos), middleY(pos), ModifierKeys::None, {}};
}
PlayEvent tapOn(CellPos pos)
{
    return {PlayEvent::Tap, middleX(pos), middleY(pos), ModifierKeys::None, {}};
}
PlayEvent wheel(int delta)
{
    return {PlayEvent::Wheel, delta, 0, ModifierKeys::None, {}};
}
PlayEvent command(CommandId id)
{
    return {PlayEvent::Command, id, 0, ModifierKeys::None, {}};
}
PlayEvent altKey(Key key)
{
    return {PlayEvent::AltKey, static_cast<int>(key), 0, ModifierKeys::None, {}};
}

// An item the menu lacks is left out instead of being given a default, so a missing item makes the
// comparison with cellMenuFor fail.
std::map<CommandId, MenuItemState> cellMenuItems(const RecordingMenu& menu)
{
    std::map<CommandId, MenuItemState> items;
    // Starts at 0 where the values in cellMenuFor start at 1: the command of 0 has to be the
    // lock's for the two maps to match.
    for (std::uint8_t value = 0; value <= EmptyValue; ++value) {
        const auto found = menu.items.find(valueCommand(value));
        if (found != menu.items.end())
            items[found->first] = found->second;
    }
    return items;
}

// For a locked 3 the lock gets {true, false}, the value 3 {true, true} and the other values
// {false, true}. For an empty cell the lock gets {false, true}, and the EmptyValue item is the one
// whose first flag is set.
std::map<CommandId, MenuItemState> cellMenuFor(const BoardCell& active)
{
    const bool locked = (active.flags & CellLocked) != 0;
    std::map<CommandId, MenuItemState> items;
    items[LockCommand] = {locked, active.value == EmptyValue};
    for (std::uint8_t value = 1; value <= EmptyValue; ++value)
        items[valueCommand(value)] = {value == active.value, locked};
    return items;
}

std::vector<std::string> playRuleBreaks(const ShellState& shell, const RecordingMenu& cellMenu)
{
    std::vector<std::string> breaks;
    const AppState& app = shell.app;
    // Without a board the one thing left to check is that no position is active; everything below
    // reads the board.
    if (!app.currentBoard) {
        if (app.activePos != NoCell)
            breaks.push_back("an active cell without a board");
        return breaks;
    }
    const Board& board = *app.currentBoard;
    bool anyDigit = false;
    for (std::int16_t r = 0; r < board.rowCount; ++r) {
        for (std::int16_t c = 0; c < board.columnCount; ++c) {
            const CellPos pos{r, c};
            const BoardCell cell = board.getCell(pos);
            if (cell.kind == DigitCell) {
                anyDigit = true;
                if ((cell.flags & CellActive) && pos != app.activePos)
                    breaks.push_back("active flag off the active position at " + at(pos));
                if ((cell.flags & CellLocked) && cell.value == EmptyValue)
                    breaks.push_back("empty cell locked at " + at(pos));
            } else if (cell.kind == ClueCell) {
                const bool horz = fieldIsWrong(board, pos, 0, 1, cell.horzSum);
                const bool vert = fieldIsWrong(board, pos, 1, 0, cell.vertSum);
                // Compared in both directions: a wrong field without its mark breaks the rule, and
                // so does a mark left on a field that has been put right.
                if (horz != ((cell.flags & HorzError) != 0) || vert != ((cell.flags & VertError) != 0))
                    breaks.push_back("error marks not as the fields are at " + at(pos));
            }
        }
    }
    // Has to return before the active cell is read, as NoCell is no position on the board. Having
    // no active cell is allowed only when the board has no digit cells.
    if (app.activePos == NoCell) {
        if (anyDigit)
            breaks.push_back("no active cell on a board with digit cells");
        return breaks;
    }
    const BoardCell active = board.getCell(app.activePos);
    // The menu is compared only once the position is known to hold an active digit cell, so one
    // wrong position gives one message, not two.
    if (active.kind != DigitCell || !(active.flags & CellActive))
        breaks.push_back("the active position " + at(app.activePos) + " is not an active digit cell");
    else if (cellMenuItems(cellMenu) != cellMenuFor(active))
        breaks.push_back("the Cell menu does not show the active cell " + at(app.activePos));
    return breaks;
}

void PlayingShell::play(const std::vector<std::string>& rows, const std::vector<CellState>& cells,
                        CellPos active)
{
    AppState& app = shell.app;
    app.currentBoard = boardFromRows(rows);
    app.activePos = NoCell;
    UnwatchedBoard unwatched;
    for (const CellState& state : cells) {
        // The value goes in before the lock, as a lock belongs only on a filled cell.
        setCellValue(app, cell(state.pos), state.value, false);
        if (state.locked)
            lockCell(app, cell(state.pos), false);
        app.currentBoard->refreshCell(state.pos, unwatched);
    }
    if (active != NoCell)
        activateCell(app, cell(active), true);
    // A board of its own: the history starts with it.
    ++app.boardsBuilt;
    // Comes after the cells are set and the active one is shown, so the history begins at the
    // start position of the case and not at the bare board.
    startHistoryIfNewBoard(shell);
    fakes.window.invalidations.clear();
}

void PlayingShell::perform(const PlayEvent& event)
{
    // The handlers run with exactly these keys down. They are released again at the end, so a Ctrl
    // held for one event does not reach the next.
    fakes.keys.down = event.held;
    switch (event.kind) {
    case PlayEvent::Key:
        onKeyDown(shell, static_cast<Key>(event.first));
        break;
    case PlayEvent::Move:
        onMouseMove(shell, event.first, event.second, event.mouseKeys);
        break;
    case PlayEvent::LeftClick:
        onLeftButtonDown(shell, event.first, event.second);
        break;
    case PlayEvent::RightClick:
        onRightButtonDown(shell, event.first, event.second);
        break;
    case PlayEvent::Tap:
        onTap(shell, event.first, event.second);
        break;
    case PlayEvent::Wheel:
        onMouseWheel(shell, event.first);
        break;
    case PlayEvent::Command:
        onCommand(shell, static_cast<CommandId>(event.first));
        break;
    case PlayEvent::AltKey:
        onSystemKeyDown(shell, static_cast<Key>(event.first));
        break;
    }
    fakes.keys.down.clear();
}

// Goes row by row. The order matters because expectPlayCase compares whole lists.
std::vector<CellState> PlayingShell::digitCells() const
{
    std::vector<CellState> cells;
    const Board& board = *shell.app.currentBoard;
    for (std::int16_t r = 0; r < board.rowCount; ++r)
        for (std::int16_t c = 0; c < board.columnCount; ++c) {
            const BoardCell cell = board.getCell(CellPos{r, c});
            if (cell.kind == DigitCell)
                cells.push_back({cell.pos, cell.value, (cell.flags & CellLocked) != 0});
        }
    return cells;
}

// Follows the board's order, so a case may list its cells in any order. If a position is listed
// twice the last entry counts, and one that is no digit cell has no effect.
std::vector<CellState> PlayingShell::digitCellsWith(const std::vector<CellState>& listed) const
{
    std::vector<CellState> cells;
    for (CellState cell : digitCells()) {
        cell = CellState{cell.pos};
        for (const CellState& given : listed)
            if (given.pos == cell.pos)
                cell = given;
        cells.push_back(cell);
    }
    return cells;
}

std::vector<Rect> PlayingShell::invalidated() const
{
    std::vector<Rect> rects;
    for (const Invalidation& invalidation : fakes.window.invalidations)
        rects.push_back(invalidation.rect);
    return rects;
}

void expectPlayCase(const PlayCase& c)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, c.start, c.active);
    // One byte of the case carries the bits of both flag sets, and the masks part them. They are
    // assigned after play, so the setup itself runs without the case's flags.
    playing.shell.app.appFlags = static_cast<AppFlags>(c.flags & (TrackMouse | AutoLock));
    playing.shell.shellFlags = static_cast<ShellFlags>(c.flags & AppActive);
    // As start-up leaves them: the switches' check marks show the bits.
    playing.fakes.settingsMenu.setItemChecked(IDM_TRACK_MOUSE, c.flags & TrackMouse);
    playing.fakes.settingsMenu.setItemChecked(IDM_AUTO_LOCK, c.flags & AutoLock);
    std::vector<std::map<CommandId, MenuItemState>> menusShown;
    // Copies the items at the moment the menu pops up, since later events may change them before
    // the checks at the end.
    playing.fakes.cellMenu.onPopUp = [&] { menusShown.push_back(cellMenuItems(playing.fakes.cellMenu)); };

    for (const PlayEvent& event : c.events) {
        playing.perform(event);
        EXPECT_EQ(playRuleBreaks(playing.shell, playing.fakes.cellMenu), std::vector<std::string>{});
    }

    EXPECT_EQ(playing.shell.app.activePos, c.expectedActive);
    EXPECT_EQ(playing.digitCells(), playing.digitCellsWith(c.expected));
    EXPECT_EQ(playing.fakes.cellMenu.popUps, c.popUps);
    // Built from the cell at the expected position, so a case has to end on a digit cell. Each
    // menu popped up on the way is held to this same final state, so a case that pops one up must
    // not change the active cell or its state afterwards.
    const std::map<CommandId, MenuItemState> menu = cellMenuFor(playing.cell(c.expectedActive));
    for (const auto& shown : menusShown)
        EXPECT_EQ(shown, menu);
    EXPECT_EQ(cellMenuItems(playing.fakes.cellMenu), menu);
}

// GoogleTest takes only letters, digits and underscores in these names: "type 3, lock" becomes
// "type_3__lock". Names that differ only in punctuation would collide.
std::string playCaseName(const testing::TestParamInfo<PlayCase>& info)
{
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

} // namespace kelvar
