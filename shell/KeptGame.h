// The game kept between runs, in the state files: the game in play as current.kelvar (written at
// most once a second after a change, and at exit), with current.path naming the file it came
// from; and as previous.kelvar with previous.path, the game that a new board replaced while it
// held entries and was not solved, which Continue Last Game puts back. The bytes are those Save
// writes. A write that fails changes nothing in play; the last good copy stays.
#pragma once

#include "game/SavedGame.h"
#include "platform/Timers.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

struct ShellState;

constexpr std::string_view CurrentGameFile = "current.kelvar";
constexpr std::string_view CurrentPathFile = "current.path";
constexpr std::string_view PreviousGameFile = "previous.kelvar";
constexpr std::string_view PreviousPathFile = "previous.path";
// A kept game that the reader refused, kept aside instead of being written over.
constexpr std::string_view RefusedGameFile = "refused.kelvar";

constexpr TimerId KeptGameTimer = 2;
constexpr std::uint32_t KeptGameDelay = 1000; // milliseconds from a change to its write

// A game as it is kept: its bytes and the file it came from.
struct KeptCopy {
    std::string bytes;
    std::optional<std::string> path;
};

// The board in play as the game a replacement would leave behind: taken before a command that may
// replace the board, given to keepIfReplaced once it has run.
struct LeftGame {
    std::optional<KeptCopy> copy; // none when the board holds no entries or is solved
    std::uint32_t boardsBuilt = 0;
};

struct KeptGameState {
    std::optional<SavedGame> written; // what current.kelvar was last written with
    std::optional<std::string> writtenPath;
    bool writeDue = false;     // a change waits for the timer
    bool previousKept = false; // previous.kelvar is there
    bool held = false;         // another program (the page's other tab) keeps the game now
    // While held: the board as it was when the other program took the game, or as last kept since.
    std::optional<SavedGame> heldBoard;
    std::optional<std::uint32_t> hiddenAt; // the tick the page last hid at
};

// Whether a player has put anything on the board: a value or a mark.
bool holdsEntries(const SavedGame& game);
bool isSolvedGame(const SavedGame& game);

// The board's kept copy, when it holds entries and is not solved.
LeftGame gameToLeave(ShellState& shell);
// When the board was replaced since left was taken: left's copy becomes previous.kelvar.
void keepIfReplaced(ShellState& shell, const LeftGame& left);

// The game changed: current.kelvar is written at the timer's next tick, a second from now.
void noteGameChanged(ShellState& shell);
// Writes current.kelvar now when the game differs from its copy, the time included (at exit, or
// when the page hides). While another program holds the game, the changes made here since it took
// the game become previous.kelvar instead, so that Continue Last Game gives them back.
void keepGameNow(ShellState& shell);

// The page hid (the tab closed, reloaded or left for another page): the game is kept now. A page
// that the browser shows again from its cache goes on with the time it had when it hid, and
// finds out whether another tab kept its game meanwhile: then, true, it holds the game as when it
// hears of that.
void pageHidden(ShellState& shell);
bool pageShownAgain(ShellState& shell);

// Greys Continue Last Game when there is no previous game.
void showPreviousKept(ShellState& shell);
// Whether previous.kelvar is there, read again (at start, and when another program wrote it).
void readPreviousKept(ShellState& shell);

struct KeptReading {
    std::optional<SavedGame> game;
    std::optional<std::string> path;
    std::optional<std::string> refusal; // why the kept bytes were refused; they are kept aside
    LeftGame left;                      // the game as a replacement leaves it
};

// current.kelvar (the game left at the last exit) or previous.kelvar, read and checked. A copy the
// reader refuses moves to refused.kelvar.
KeptReading readKeptGame(ShellState& shell, std::string_view gameFile, std::string_view pathFile);

// Puts a kept game on the board: its values, locks, marks, shown answers, time, active cell, level
// and file; the history starts empty. The caller shows the new board.
void putKeptGameInPlay(ShellState& shell, const SavedGame& game, const std::optional<std::string>& path);

// The game read from current.kelvar at start goes on the board as putKeptGameInPlay puts it,
// counting as written.
void continueCurrentGame(ShellState& shell, const KeptReading& kept);

// Continue Last Game: previous.kelvar goes on the board and the board it replaces becomes the
// previous game. shown() once a game was put back (a refused one is told in a box first).
void continueLastGame(ShellState& shell, const std::function<void()>& shown);

// The page's other tab has kept its game: this one writes current.kelvar no more until it takes
// over.
void holdKeptGame(ShellState& shell);
// Takes the game back: the game the other tab kept goes on the board (the board here becoming the
// previous game when it holds entries). False when there is none to read.
bool takeOverKeptGame(ShellState& shell);

} // namespace kelvar
