/*
 * Finds the first board by trying one source after another, each handed the next as a callback to
 * run when it brings no board. The kept game is read once at the beginning, and copies of that
 * reading travel along the chain, because a dialog or box may close after makeFirstBoard has
 * returned.
 */
#include "shell/FirstBoard.h"

#include "shell/GivenFile.h"
#include "shell/KeptGame.h"
#include "shell/NewPuzzleDialog.h"
#include "shell/PuzzleCodeCommands.h"
#include "shell/ShellState.h"

#include <utility>

namespace kelvar {

namespace {

void keptGameOrFirstDialog(ShellState& shell, const KeptReading& kept, std::function<void(bool made)> made)
{
    if (shell.continueAtStart && kept.game) {
        continueCurrentGame(shell, kept);
        made(true);
        return;
    }
    const auto firstDialog = [&shell, made = std::move(made), left = kept.left] {
        showNewPuzzleDialog(shell, true, [&shell, made, left](bool madeOne) {
            // A cancelled dialog replaces nothing, so the kept game stays the current one.
            if (madeOne)
                keepIfReplaced(shell, left);
            made(madeOne);
        });
    };
    // With Continue at Start off, a refused game is not reported and the dialog opens at once.
    // Otherwise the dialog waits until the box has closed.
    if (shell.continueAtStart && kept.refusal) {
        shell.platform.messageBoxes.showMessage(
            "The game kept at the last exit could not be read: " + *kept.refusal + "\nIt is kept as " +
                std::string(RefusedGameFile) + ".",
            "Error", MessageIcon::Error, firstDialog);
        return;
    }
    firstDialog();
}

} // namespace

void makeFirstBoard(ShellState& shell, const std::optional<std::string>& givenFile,
                    std::function<void(bool made)> made)
{
    const KeptReading kept = readKeptGame(shell, CurrentGameFile, CurrentPathFile);
    // A code given to the program is played first; without a puzzle from it, the kept game or the
    // New-puzzle dialog.
    const auto fromCodeOrKept = [&shell, kept, made]() mutable {
        if (shell.startCode) {
            // The code is taken out of the shell, so it is tried only once.
            const std::string code = *std::exchange(shell.startCode, std::nullopt);
            enterPuzzleCode(shell, code, [&shell, kept, made = std::move(made)](bool fromCode) mutable {
                if (!fromCode) {
                    keptGameOrFirstDialog(shell, kept, std::move(made));
                    return;
                }
                keepIfReplaced(shell, kept.left);
                made(true);
            });
            return;
        }
        keptGameOrFirstDialog(shell, kept, std::move(made));
    };
    // The success callback has its own copy of made; fromCodeOrKept moves its copy away and so may
    // run only once.
    openFileAtStart(
        shell, givenFile,
        [&shell, left = kept.left, made] {
            keepIfReplaced(shell, left);
            made(true);
        },
        fromCodeOrKept);
}

} // namespace kelvar
