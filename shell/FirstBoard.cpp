#include "shell/FirstBoard.h"

#include "shell/KeptGame.h"
#include "shell/NewPuzzleDialog.h"
#include "shell/ShellState.h"

namespace kelvar {

void makeFirstBoard(ShellState& shell, std::function<void(bool made)> made)
{
    const KeptReading kept = readKeptGame(shell, CurrentGameFile, CurrentPathFile);
    if (shell.continueAtStart && kept.game) {
        putKeptGameInPlay(shell, *kept.game, kept.path);
        made(true);
        return;
    }
    const auto firstDialog = [&shell, made = std::move(made), left = kept.left] {
        showNewPuzzleDialog(shell, true, [&shell, made, left](bool madeOne) {
            if (madeOne)
                keepIfReplaced(shell, left);
            made(madeOne);
        });
    };
    if (shell.continueAtStart && kept.refusal) {
        shell.platform.messageBoxes.showMessage(
            "The game kept at the last exit could not be read: " + *kept.refusal + "\nIt is kept as " +
                std::string(RefusedGameFile) + ".",
            "Error", MessageIcon::Error, firstDialog);
        return;
    }
    firstDialog();
}

} // namespace kelvar
