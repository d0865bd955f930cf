// The game commands over the file dialogs, the game files and the board.
#include "shell/GameCommands.h"

#include "game/GameBoard.h"
#include "game/GameFile.h"
#include "game/GamePuzzle.h"
#include "shell/KeptGame.h"
#include "shell/PlayStatus.h"
#include "shell/PlayerSteps.h"
#include "shell/ShellState.h"

#include <array>
#include <filesystem>
#include <string>

namespace kelvar {

namespace {

constexpr std::array<FileFilter, 2> GameFilters{{
    {"Kelvar games (*.kelvar)", "*.kelvar"},
    {"All files", "*.*"},
}};

constexpr FileDialogRequest SaveRequest{"Save Game As", GameFilters,
                                        OverwritePrompt | PathMustExist | NoReadOnlyReturn, "kelvar"};
constexpr FileDialogRequest OpenRequest{"Open Game", GameFilters, PathMustExist | FileMustExist, "kelvar"};

constexpr const char* PlainTitle = "Kelvar";
// The saved games' type, as the desktop's MIME database (kelvar-mime.xml) names it.
constexpr std::string_view GameMimeType = "application/x-kelvar-game";

void showFailure(ShellState& shell, const std::string& message, std::function<void()> closed = {})
{
    shell.platform.messageBoxes.showMessage(message, "Error", MessageIcon::Error, std::move(closed));
}

// Paths are UTF-8 everywhere; a plain narrow string would be taken in the ANSI code page on Windows.
std::string fileNameOf(const std::string& path)
{
    const std::u8string name =
        std::filesystem::path(std::u8string(path.begin(), path.end())).filename().u8string();
    return std::string(name.begin(), name.end());
}

void showTitle(ShellState& shell)
{
    shell.platform.mainWindow.setTitle(shell.game.path
                                           ? std::string(PlainTitle) + " - " + fileNameOf(*shell.game.path)
                                           : std::string(PlainTitle));
}

// After the file was read or written: the board belongs to it, and it is a recent file.
void belongTo(ShellState& shell, const std::string& path)
{
    shell.game.path = path;
    shell.platform.fileDialogs.noteRecentFile(path, GameMimeType);
    showTitle(shell);
    noteGameChanged(shell);
}

void saveTo(ShellState& shell, const std::string& path)
{
    if (const std::optional<FileFailure> failure = saveGameFile(path, currentGame(shell))) {
        showFailure(shell, failure->boxText());
        return;
    }
    belongTo(shell, path);
}

} // namespace

SavedGame currentGame(ShellState& shell)
{
    SavedGame game = gameOf(shell.app);
    // A solved puzzle's time stopped when it was solved.
    const std::uint32_t now = shell.solvedTick.value_or(shell.platform.clock.ticks());
    game.timePlayed = shell.playClock.playedAt(now);
    game.seed = shell.game.seed;
    game.difficulty = shell.game.difficulty;
    game.hints = shell.help.hints;
    game.checks = shell.help.checks;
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
    } else if (shell.game.path) {
        shell.game.path.reset();
        showTitle(shell);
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
    if (shell.game.path) {
        shell.game.path.reset();
        shell.platform.mainWindow.setTitle(PlainTitle);
    }
}

void openGame(ShellState& shell, std::function<void(bool opened)> opened)
{
    shell.platform.fileDialogs.askOpenPath(
        OpenRequest, [&shell, opened = std::move(opened)](std::optional<std::string> path) {
            if (path)
                openGameFile(shell, *path, opened);
            else if (opened)
                opened(false);
        });
}

void openGameFile(ShellState& shell, const std::string& path, std::function<void(bool opened)> opened)
{
    const GameFileReading reading = readGameFile(path);
    if (!reading.game) {
        // Copied: the box may close after this call is gone.
        showFailure(shell, reading.failure.boxText(), [opened] {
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
    if (shell.game.path)
        saveTo(shell, *shell.game.path);
    else
        saveGameAs(shell);
}

void saveGameAs(ShellState& shell)
{
    shell.platform.fileDialogs.askSavePath(SaveRequest, [&shell](std::optional<std::string> path) {
        if (path && shell.app.currentBoard)
            saveTo(shell, *path);
    });
}

} // namespace kelvar
