// The state of the whole program: the application state that the play rules work on, and what
// only the shell needs beside it (the status line, the New-puzzle dialog's state).
#pragma once

#include "board/AppState.h"
#include "game/DailyPuzzle.h"
#include "game/PuzzleCode.h"
#include "shell/BoardView.h"
#include "shell/BoardZoom.h"
#include "shell/GenerationSettings.h"
#include "shell/KeptGame.h"
#include "shell/PlayClock.h"
#include "shell/PlayHelp.h"
#include "shell/PrintCommand.h"
#include "shell/ShellPlatform.h"
#include "shell/UndoHistory.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kelvar {

using DialogFlags = std::uint8_t;
enum : DialogFlags {
    AutoStart = 0x02, // the New-puzzle dialog presses OK at its first paint
};

// Bits apart from those of AppFlags, so that a test may hold both in one byte.
using ShellFlags = std::uint8_t;
enum : ShellFlags {
    FitPending = 0x04, // the next size message fits the window to the board
    AppActive = 0x08,  // this program is the active application
    Minimized = 0x20,  // the main window is minimized
};

// The texts that the status bar's first part may show: the first of them that is there shows;
// and the clock's part at the right.
struct StatusSlots {
    std::optional<std::string> menuHelp;     // while a menu is open: its highlighted command's line or ""
    std::optional<std::string> hint;         // a hint or check text, until the next change
    std::optional<std::string> solved;       // "Solved in ..." or "Solved with help"
    std::optional<std::string> combinations; // the active cell's, while the line is on
    std::string rest = "Ready";              // "Ready", or nothing once a menu has closed
    int firstPartWidth = 0;                  // the pixels of the part these texts stand in
    std::string lowerRows;                   // a combinations line too long for the first part, wrapped
    std::optional<std::string> clock;        // the right part's text, while Show Clock is on
};

// Sets or clears bits of a flag byte.
template <class Flags> void setFlags(Flags& flags, Flags bits, bool on)
{
    flags = static_cast<Flags>(on ? flags | bits : flags & ~bits);
}

// What a saved game holds beside the board and the time played: where the puzzle came from, and
// the file the board belongs to.
struct GameRecord {
    std::optional<std::string> path;        // the file opened or last saved; none for a new puzzle
    std::optional<std::uint32_t> seed;      // the generation run's, while the board is its first filling
    std::optional<PuzzleLevel> difficulty;  // the level the puzzle was made at, when not "Any"
    std::optional<SeedCode> code;           // while the board is a run's puzzle made here: its seeded code
    std::optional<std::string> savedText;   // the file's bytes without the time line, as read or written last
    bool changed = false;                   // the game differs from savedText: the title says so
    std::optional<CalendarDate> daily;      // while the board is that date's daily puzzle
    std::optional<std::uint32_t> dailyBest; // once it was solved: the best of the kept daily times
};

struct ShellState {
    explicit ShellState(const ShellPlatform& services)
        : platform(services), boardView(services.mainWindow, services.cellMenu),
          app(BoardPlatform{services.imageLists, boardView})
    {
    }
    // The board reports to boardView, which stays where it is.
    ShellState(const ShellState&) = delete;
    ShellState& operator=(const ShellState&) = delete;

    ShellPlatform platform;
    BoardView boardView;
    AppState app;
    ShellFlags shellFlags = 0;
    StatusSlots status;
    DialogFlags dialogFlags = 0;
    GenerationSettings settings;
    std::uint16_t progressMark = 0; // the highest digit-plus-block count reported in this run

    // The player's aids.
    UndoHistory history;
    std::uint32_t historyBoard = 0;          // the boardsBuilt of the board that the history is of
    PlayClock playClock;                     // the time played on the board
    std::optional<std::uint32_t> solvedTick; // while the board is solved: the tick it was solved at
    int stepDepth = 0;                       // inputs under way, one inside another while a menu pops up
    std::uint32_t replays = 0;               // undos, redos and reverted chords so far
    bool showCombinations = false;
    bool combinationsStoredOn = false; // the stored setting was on at start
    bool highlightStoredOn = false;    // so was the fields' highlight
    bool hatchErrors = false;          // the error marks hatched as well as red
    bool hatchStoredOn = false;
    BoardZoom zoom;
    bool showClock = false;
    bool clockStoredOn = false; // the stored setting was on at start
    PlayHelp help;
    PrintChoices printChoices; // what Print printed last

    GameRecord game;
    KeptGameState kept;
    bool continueAtStart = false;
    bool continueAtStartStored = false;  // the stored setting was there at start
    bool continueAtStartDefault = false; // the page's is on
    // Settings written as they change instead of at exit, for the page, which has no exit.
    bool settingsWrittenAtChange = false;

    // The page's: its address without the fragment, which Copy Link puts a code after.
    std::optional<std::string> pageAddress;
    // A puzzle code given to the program, played at start.
    std::optional<std::string> startCode;
};

} // namespace kelvar
