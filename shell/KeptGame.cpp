// The kept games over the state files.
#include "shell/KeptGame.h"

#include "game/GameReader.h"
#include "game/GameWriter.h"
#include "resources/ResourceIds.h"
#include "shell/GameCommands.h"
#include "shell/ShellState.h"

#include <cstdint>
#include <span>

namespace kelvar {

namespace {

// The game as compared for a change: the time alone is none.
SavedGame withoutTime(SavedGame game)
{
    game.timePlayed = 0;
    return game;
}

// No path removes the file, so that a path left from an earlier game is not read as this one's.
void writePath(StateFiles& files, std::string_view name, const std::optional<std::string>& path)
{
    if (path)
        files.write(name, *path);
    else
        files.remove(name);
}

void writePrevious(ShellState& shell, const KeptCopy& copy)
{
    StateFiles& files = shell.platform.stateFiles;
    // A true result means the write failed. The path file and previousKept then stay as they were,
    // still matching the older copy.
    if (files.write(PreviousGameFile, copy.bytes))
        return;
    writePath(files, PreviousPathFile, copy.path);
    shell.kept.previousKept = true;
    showPreviousKept(shell);
}

void forgetPrevious(ShellState& shell)
{
    shell.platform.stateFiles.remove(PreviousGameFile);
    shell.platform.stateFiles.remove(PreviousPathFile);
    shell.kept.previousKept = false;
    showPreviousKept(shell);
}

GameReading gameOfBytes(const std::string& bytes)
{
    return readGame(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// A path file holds one path, as it was written.
std::optional<std::string> readPath(StateFiles& files, std::string_view name)
{
    std::optional<std::string> path = files.read(name);
    // An empty file counts as no path, the same as a missing one.
    if (path && path->empty())
        path.reset();
    return path;
}

// Writes current.kelvar when the game differs from its last copy; the time counts only when asked.
void writeCurrent(ShellState& shell, bool timeCounts)
{
    KeptGameState& kept = shell.kept;
    if (!shell.app.currentBoard || kept.held)
        return;
    const SavedGame game = currentGame(shell);
    // With the same cells and path but timePlayed 60 in the copy and 75 now, the timer's tick
    // finds no difference, while keepGameNow, which counts the time, writes.
    const bool same = kept.written && kept.writtenPath == shell.game.path &&
                      (timeCounts ? *kept.written == game : withoutTime(*kept.written) == withoutTime(game));
    if (same)
        return;
    StateFiles& files = shell.platform.stateFiles;
    // The path first: a game never names a file it did not come from.
    if (kept.writtenPath != shell.game.path || !kept.written)
        writePath(files, CurrentPathFile, shell.game.path);
    // A true result is a failure. Clearing written makes the next comparison fail, so both the
    // path and the game are written again.
    if (files.write(CurrentGameFile, formatGame(game))) {
        // The next change tries again; play goes on.
        kept.written.reset();
        return;
    }
    kept.written = game;
    kept.writtenPath = shell.game.path;
}

// A board changed since another program took the game is kept as the previous game.
void keepHeldChanges(ShellState& shell)
{
    KeptGameState& kept = shell.kept;
    if (!shell.app.currentBoard)
        return;
    const SavedGame game = currentGame(shell);
    if (kept.heldBoard && withoutTime(*kept.heldBoard) == withoutTime(game))
        return;
    // The baseline moves on even when the board is empty or solved, so the same state is not
    // examined again at the next call.
    kept.heldBoard = game;
    if (holdsEntries(game) && !isSolvedGame(game))
        writePrevious(shell, KeptCopy{formatGame(game), shell.game.path});
}

// Stopping the timer and clearing writeDue let the next change start a fresh wait. The board is
// read here, not when the change was noted.
void tick(ShellState& shell)
{
    shell.platform.timers.stopTimer(KeptGameTimer);
    shell.kept.writeDue = false;
    writeCurrent(shell, false);
}

} // namespace

// Marks alone are enough: a digit cell still at EmptyValue but with marks other than 0 makes this
// true.
bool holdsEntries(const SavedGame& game)
{
    for (const SavedCell& cell : game.cells)
        if (cell.digitCell && (cell.value != EmptyValue || cell.marks != 0))
            return true;
    return false;
}

// One digit cell that differs from its answer decides against it; a board without digit cells
// counts as solved.
bool isSolvedGame(const SavedGame& game)
{
    for (const SavedCell& cell : game.cells)
        if (cell.digitCell && cell.value != cell.answer)
            return false;
    return true;
}

// The bytes are formatted now because the old board can no longer be read once a command has
// replaced it.
LeftGame gameToLeave(ShellState& shell)
{
    LeftGame left;
    left.boardsBuilt = shell.app.boardsBuilt;
    if (!shell.app.currentBoard)
        return left;
    const SavedGame game = currentGame(shell);
    if (holdsEntries(game) && !isSolvedGame(game))
        left.copy = KeptCopy{formatGame(game), shell.game.path};
    return left;
}

// A command that was cancelled leaves boardsBuilt unchanged, so nothing is written. A replaced
// board without a copy leaves the previous game alone too.
void keepIfReplaced(ShellState& shell, const LeftGame& left)
{
    if (shell.app.boardsBuilt != left.boardsBuilt && left.copy)
        writePrevious(shell, *left.copy);
}

// Later changes do not restart the wait: changes at 0, 400 and 900 ms share one write at about
// 1000 ms, which holds all three.
void noteGameChanged(ShellState& shell)
{
    if (shell.kept.writeDue)
        return;
    shell.kept.writeDue = true;
    shell.platform.timers.startTimer(KeptGameTimer, KeptGameDelay, [&shell] { tick(shell); });
}

void keepGameNow(ShellState& shell)
{
    // The write below covers the change that was waiting, so its timer is dropped.
    if (shell.kept.writeDue) {
        shell.platform.timers.stopTimer(KeptGameTimer);
        shell.kept.writeDue = false;
    }
    if (shell.kept.held)
        keepHeldChanges(shell);
    else
        writeCurrent(shell, true);
}

void pageHidden(ShellState& shell)
{
    keepGameNow(shell);
    shell.kept.hiddenAt = shell.platform.clock.ticks();
}

// If the page hid at tick 5000 and shows again at 65000, the new clock starts at 65000 with the
// play counted up to 5000, and the 60000 ticks between are left out.
bool pageShownAgain(ShellState& shell)
{
    KeptGameState& kept = shell.kept;
    // The time away was no play; a solved board's time stopped already.
    if (kept.hiddenAt && !shell.solvedTick)
        shell.playClock = PlayClock{shell.platform.clock.ticks(), shell.playClock.playedAt(*kept.hiddenAt)};
    // Cleared so that a second call without another hide does not set the clock back to an old
    // tick.
    kept.hiddenAt.reset();
    if (kept.held || !kept.written)
        return false;
    const std::optional<std::string> bytes = shell.platform.stateFiles.read(CurrentGameFile);
    // The time is compared too, as pageHidden wrote it. A missing or refused file also fails this
    // test, since written is known to be set here, and the game is then held.
    if (bytes && gameOfBytes(*bytes).game == kept.written)
        return false;
    holdKeptGame(shell);
    return true;
}

void showPreviousKept(ShellState& shell)
{
    shell.platform.gameMenu.setItemGrayed(IDM_CONTINUE_LAST_GAME, !shell.kept.previousKept);
}

void readPreviousKept(ShellState& shell)
{
    // Only the file's presence is checked; its bytes are judged when readKeptGame reads them.
    shell.kept.previousKept = shell.platform.stateFiles.read(PreviousGameFile).has_value();
    showPreviousKept(shell);
}

KeptReading readKeptGame(ShellState& shell, std::string_view gameFile, std::string_view pathFile)
{
    StateFiles& files = shell.platform.stateFiles;
    KeptReading reading;
    const std::optional<std::string> bytes = files.read(gameFile);
    // Neither game nor refusal is set here, which lets a caller tell a missing copy from a refused
    // one.
    if (!bytes)
        return reading;
    const GameReading game = gameOfBytes(*bytes);
    if (!game.game) {
        reading.refusal = game.refusal.text();
        files.write(RefusedGameFile, *bytes);
        return reading;
    }
    reading.game = game.game;
    reading.path = readPath(files, pathFile);
    // The copy reuses the bytes as read. left.boardsBuilt stays 0, so keepIfReplaced writes it
    // once the count is anything else.
    if (holdsEntries(*reading.game) && !isSolvedGame(*reading.game))
        reading.left.copy = KeptCopy{*bytes, reading.path};
    return reading;
}

void putKeptGameInPlay(ShellState& shell, const SavedGame& game, const std::optional<std::string>& path)
{
    restoreSavedGame(shell, game, path);
    if (path)
        compareWithFile(shell, *path);
    noteGameChanged(shell);
}

void continueCurrentGame(ShellState& shell, const KeptReading& kept)
{
    // This also starts the timer. Its tick compares the board with written, set below, and writes
    // nothing if they still match.
    putKeptGameInPlay(shell, *kept.game, kept.path);
    // current.kelvar holds it already: the next write is the next change's, which tells the page's
    // other tabs that this one plays the game now.
    shell.kept.written = kept.game;
    shell.kept.writtenPath = kept.path;
}

void continueLastGame(ShellState& shell, const std::function<void()>& shown)
{
    const KeptReading previous = readKeptGame(shell, PreviousGameFile, PreviousPathFile);
    if (!previous.game) {
        // Done for a missing copy as well as a refused one, which greys the menu item;
        // readKeptGame has already put refused bytes aside.
        forgetPrevious(shell);
        if (previous.refusal)
            shell.platform.messageBoxes.showMessage("The last game could not be read: " + *previous.refusal +
                                                        "\nIt is kept as " + std::string(RefusedGameFile) +
                                                        ".",
                                                    "Error", MessageIcon::Error, {});
        return;
    }
    // The board here and the previous game change places.
    std::optional<KeptCopy> replaced;
    // Unlike gameToLeave, this takes an empty or solved board too, so using the command twice
    // brings the first board back. It must be formatted before the restore below.
    if (shell.app.currentBoard)
        replaced = KeptCopy{formatGame(currentGame(shell)), shell.game.path};
    putKeptGameInPlay(shell, *previous.game, previous.path);
    if (replaced)
        writePrevious(shell, *replaced);
    else
        forgetPrevious(shell);
    if (shown)
        shown();
}

void holdKeptGame(ShellState& shell)
{
    shell.kept.held = true;
    shell.kept.written.reset();
    // This baseline keeps keepHeldChanges from taking an untouched board for a changed one.
    if (shell.app.currentBoard)
        shell.kept.heldBoard = currentGame(shell);
}

bool takeOverKeptGame(ShellState& shell)
{
    // Released before the read, so even when no game is found this program writes current.kelvar
    // again at its next change.
    shell.kept.held = false;
    shell.kept.heldBoard.reset();
    const KeptReading kept = readKeptGame(shell, CurrentGameFile, CurrentPathFile);
    if (!kept.game)
        return false;
    // Taken before the restore and handed on after it, since keepIfReplaced needs the count from
    // before the new board.
    const LeftGame left = gameToLeave(shell);
    putKeptGameInPlay(shell, *kept.game, kept.path);
    keepIfReplaced(shell, left);
    return true;
}

} // namespace kelvar
