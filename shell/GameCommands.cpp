// The game commands over the file dialogs, the game files and the board.
#include "shell/GameCommands.h"

#include "board/ActiveCell.h"
#include "board/CellPlay.h"
#include "game/GameBoard.h"
#include "game/GameFile.h"
#include "game/GamePuzzle.h"
#include "game/GameWriter.h"
#include "shell/KeptGame.h"
#include "shell/PlayStatus.h"
#include "shell/PlayerSteps.h"
#include "shell/ShellState.h"
#include "shell/TranslatedTexts.h"

#include <array>
#include <filesystem>
#include <string>

namespace kelvar {

namespace {

constexpr std::array<FileFilter, 2> GameFilters{{
    {translatable("Kelvar games (*.kelvar)"), "*.kelvar"},
    {translatable("All files"), "*.*"},
}};

constexpr FileDialogRequest SaveRequest{translatable("Save Game As"), GameFilters,
                                        OverwritePrompt | PathMustExist | NoReadOnlyReturn, "kelvar"};
constexpr FileDialogRequest OpenRequest{translatable("Open Game"), GameFilters, PathMustExist | FileMustExist,
                                        "kelvar"};

constexpr const char* PlainTitle = "Kelvar";
// The saved games' type, as the desktop's MIME database (kelvar-mime.xml) names it.
constexpr std::string_view GameMimeType = "application/x-kelvar-game";

void showFailure(ShellState& shell, const std::string& message, std::function<void()> closed = {})
{
    shell.platform.messageBoxes.showMessage(message, shell.platform.resources.translate("Error"),
                                            MessageIcon::Error, std::move(closed));
}

// Paths are UTF-8 everywhere; a plain narrow string would be taken in the ANSI code page on Windows.
std::string fileNameOf(const std::string& path)
{
    const std::u8string name =
        std::filesystem::path(std::u8string(path.begin(), path.end())).filename().u8string();
    return std::string(name.begin(), name.end());
}

// Everything of the game but the time played, which reads the clock.
SavedGame gameWithoutTime(const ShellState& shell)
{
    SavedGame game = gameOf(shell.app);
    game.seed = shell.game.seed;
    game.difficulty = shell.game.difficulty;
    game.hints = shell.help.hints;
    game.checks = shell.help.checks;
    return game;
}

std::string gameTitle(const ShellState& shell)
{
    if (!shell.game.path)
        return PlainTitle;
    return std::string(PlainTitle) + " - " + fileNameOf(*shell.game.path) + (shell.game.changed ? " *" : "");
}

// After the file was read or written: the board belongs to it, and it is a recent file.
void belongTo(ShellState& shell, const std::string& path)
{
    shell.game.path = path;
    shell.game.savedText = formatGame(gameWithoutTime(shell));
    shell.game.changed = false;
    shell.platform.fileDialogs.noteRecentFile(path, GameMimeType);
    shell.platform.mainWindow.setTitle(gameTitle(shell));
    noteGameChanged(shell);
}

void saveTo(ShellState& shell, const std::string& path)
{
    if (const std::optional<FileFailure> failure = saveGameFile(path, currentGame(shell))) {
        showFailure(shell, translated(*failure, shell.platform.resources).boxText());
        return;
    }
    belongTo(shell, path);
}

} // namespace

SavedGame currentGame(ShellState& shell)
{
    SavedGame game = gameWithoutTime(shell);
    // A solved puzzle's time stopped when it was solved.
    const std::uint32_t now = shell.solvedTick.value_or(shell.platform.clock.ticks());
    game.timePlayed = shell.playClock.playedAt(now);
    return game;
}

void restoreSavedGame(ShellState& shell, const SavedGame& game, const std::optional<std::string>& path)
{
    auto layout = std::make_unique<LayoutGrid>(layoutOf(game));
    restoreGame(shell.app, game);
    shell.app.currentLayout = std::move(layout);
    shell.game.seed = game.seed;
    shell.game.code.reset();
    shell.game.daily.reset();
    shell.game.difficulty = game.difficulty;
    // The file keeps the level its puzzle was made at; a refill asks for the level set now.
    shell.app.puzzleLevel = shell.settings.level;
    // A new history, and the time going on from what was saved.
    startHistoryIfNewBoard(shell);
    const std::uint32_t now = shell.platform.clock.ticks();
    shell.playClock = PlayClock{now, game.timePlayed};
    shell.help.hints = game.hints;
    shell.help.checks = game.checks;
    if (isSolved(*shell.app.currentBoard))
        shell.solvedTick = now;
    if (path) {
        belongTo(shell, *path);
    } else {
        // A kept game of no file: no star, as a new puzzle has none.
        shell.game.savedText.reset();
        shell.game.changed = false;
        if (shell.game.path) {
            shell.game.path.reset();
            shell.platform.mainWindow.setTitle(gameTitle(shell));
        }
    }
}

void startNewGame(ShellState& shell, std::optional<std::uint32_t> seed)
{
    shell.game.seed = seed;
    shell.game.code.reset();
    shell.game.daily.reset();
    shell.game.difficulty.reset();
    if (shell.app.puzzleLevel != PuzzleLevel::Any)
        shell.game.difficulty = shell.app.puzzleLevel;
    shell.game.savedText.reset();
    shell.game.changed = false;
    if (shell.game.path) {
        shell.game.path.reset();
        shell.platform.mainWindow.setTitle(PlainTitle);
    }
}

void openGame(ShellState& shell, std::function<void(bool opened)> opened)
{
    shell.platform.fileDialogs.askOpenPath(
        TranslatedFileRequest(OpenRequest, shell.platform.resources).request(),
        [&shell, opened = std::move(opened)](std::optional<std::string> path) {
            if (path)
                openGameFile(shell, *path, opened);
            else if (opened)
                opened(false);
        });
}

void openGameFile(ShellState& shell, const std::string& path, const std::function<void(bool opened)>& opened)
{
    const GameFileReading reading = readGameFile(path);
    if (!reading.game) {
        // Copied: the box may close after this call is gone.
        showFailure(shell, translated(reading.failure, shell.platform.resources).boxText(), [opened] {
            if (opened)
                opened(false);
        });
        return;
    }
    restoreSavedGame(shell, *reading.game, path);
    if (opened)
        opened(true);
}

void saveGame(ShellState& shell)
{
    // A board that has no file yet, such as a new puzzle, has to ask for a path first.
    if (shell.game.path)
        saveTo(shell, *shell.game.path);
    else
        saveGameAs(shell);
}

void saveGameAs(ShellState& shell)
{
    shell.platform.fileDialogs.askSavePath(
        TranslatedFileRequest(SaveRequest, shell.platform.resources).request(),
        [&shell](std::optional<std::string> path) {
            if (path && shell.app.currentBoard)
                saveTo(shell, *path);
        });
}

void compareWithFile(ShellState& shell, const std::string& path)
{
    GameFileReading reading = readGameFile(path);
    if (reading.game)
        reading.game->timePlayed = gameWithoutTime(shell).timePlayed;
    // A file that is gone or holds no game any more differs from every board.
    shell.game.savedText = reading.game ? formatGame(*reading.game) : std::string();
    noteGameChanges(shell);
}

void noteGameChanges(ShellState& shell)
{
    const bool changed = shell.game.savedText && shell.app.currentBoard &&
                         formatGame(gameWithoutTime(shell)) != *shell.game.savedText;
    if (changed == shell.game.changed)
        return;
    shell.game.changed = changed;
    shell.platform.mainWindow.setTitle(gameTitle(shell));
}

void restartPuzzle(ShellState& shell)
{
    AppState& app = shell.app;
    if (!app.currentBoard)
        return;
    Board& board = *app.currentBoard;
    for (std::vector<BoardCell>& row : board.cellRows)
        for (BoardCell& cell : row) {
            // No locks, errors, marks or answers shown; a digit cell empty, a clue's sums kept.
            const CellPlay fresh{0, cell.kind == DigitCell ? EmptyValue : cell.value, 0, false};
            if (cellPlay(cell) != fresh) {
                restoreCellPlay(board, cell.pos, fresh);
                board.refreshCell(cell.pos, app.platform.changes);
            }
        }
    reportActiveCell(app);
    shell.playClock = PlayClock{shell.platform.clock.ticks(), 0};
}

} // namespace kelvar
