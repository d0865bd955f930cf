// A shell over fakes with a board in play, the player's input as plain events, and the rules
// that must hold after any of them.
#pragma once

#include "tests/board/BoardTestSupport.h"
#include "tests/shell/ShellFakes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kelvar {

// A digit cell's value and lock, to set up a board or to expect one.
struct CellState {
    CellPos pos;
    std::uint8_t value = EmptyValue;
    bool locked = false;
};

// One thing the player does, with the keys held down meanwhile.
struct PlayEvent {
    enum Kind { Key, Move, LeftClick, RightClick, Tap, Wheel, Command, AltKey } kind;
    int first = 0;  // the key, the x coordinate, the wheel delta or the command
    int second = 0; // the y coordinate
    ModifierKeys mouseKeys = ModifierKeys::None;
    std::set<kelvar::Key> held;
};

// Two rows of two fields each, split by clues in column 4. Answers: 3 5 8 | 1 2 over 1 8 9 | 3 1.
extern const std::vector<std::string> TwoRowBoard;

constexpr CellPos P(std::int16_t row, std::int16_t column)
{
    return CellPos{row, column};
}

PlayEvent key(Key key, std::set<Key> held = {});
// Mouse events at the middle of a cell.
PlayEvent moveTo(CellPos pos, ModifierKeys mouseKeys = ModifierKeys::None);
PlayEvent clickOn(CellPos pos);
PlayEvent rightClickOn(CellPos pos);
PlayEvent tapOn(CellPos pos);
PlayEvent wheel(int delta);
PlayEvent command(CommandId id);
// A key held with Alt, as a system key.
PlayEvent altKey(Key key);

// The Cell menu's items of the lock and the values, as the fake holds them and as a cell wants them.
std::map<CommandId, MenuItemState> cellMenuItems(const RecordingMenu& menu);
std::map<CommandId, MenuItemState> cellMenuFor(const BoardCell& active);

// Whether two copies of a cell are drawn with the same images.
bool sameImages(const BoardCell& a, const BoardCell& b);

// Every broken rule of play, described; empty when all hold: one active cell and it is a digit
// cell, no empty cell locked, the Cell menu showing the active cell, each clue's error marks as a
// fresh check of its fields finds them, every cell's images chosen from its current state.
std::vector<std::string> playRuleBreaks(const ShellState& shell, const RecordingMenu& cellMenu);

struct PlayingShell {
    PlayingShell() = default;
    PlayingShell(const PlayingShell&) = delete;
    PlayingShell& operator=(const PlayingShell&) = delete;

    // Puts a board in play with its cells as given and active (none for no active cell) shown as
    // the active cell, then forgets what was recorded so far.
    void play(const std::vector<std::string>& rows, const std::vector<CellState>& cells, CellPos active);
    // Sends the event to the shell's handlers with its keys held down.
    void perform(const PlayEvent& event);

    BoardCell cell(CellPos pos) const { return shell.app.currentBoard->getCell(pos); }
    // Every digit cell's value and lock.
    std::vector<CellState> digitCells() const;
    // Every digit cell as listed, or else empty and unlocked.
    std::vector<CellState> digitCellsWith(const std::vector<CellState>& listed) const;
    std::vector<Rect> invalidated() const;

    ShellFakes fakes;
    ShellState shell{fakes.services};
};

// Events played on TwoRowBoard from a start, and where they lead.
struct PlayCase {
    const char* name;
    std::uint8_t flags;           // AppFlags and AppActive
    std::vector<CellState> start; // values and locks; every other digit cell empty and unlocked
    CellPos active;
    std::vector<PlayEvent> events;
    CellPos expectedActive;
    std::vector<CellState> expected; // the same way
    std::vector<MenuPopUp> popUps;
};

// Plays the case, checking the rules of play after every event, then the active cell, every digit
// cell, the menus popped up (and the state they showed) and the Cell menu at the end.
void expectPlayCase(const PlayCase& c);

inline void PrintTo(const PlayCase& c, std::ostream* out)
{
    *out << c.name;
}
// The case's name as a test name.
std::string playCaseName(const testing::TestParamInfo<PlayCase>& info);

inline void PrintTo(const CellState& cell, std::ostream* out)
{
    PrintTo(cell.pos, out);
    *out << " " << int{cell.value} << (cell.locked ? " locked" : "");
}
inline bool operator==(const CellState& a, const CellState& b)
{
    return a.pos == b.pos && a.value == b.value && a.locked == b.locked;
}

// Pixel (x, y) in the middle of a cell of a board with 25-pixel cells.
constexpr int middleX(CellPos pos)
{
    return pos.column * 25 + 12;
}
constexpr int middleY(CellPos pos)
{
    return pos.row * 25 + 12;
}

} // namespace kelvar
