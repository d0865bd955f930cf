/*
 * Builds a printable document from the current board and hands it to the platform's printer. The
 * dialog route starts from the choices kept in the shell, replaces them on OK and then prints; the
 * direct route reuses the kept ones once the held chord steps are reverted. Both meet in one
 * helper, which chooses the texts and shows a box if the printer's callback brings a failure.
 */
#include "shell/PrintCommand.h"

#include "board/BoardPrint.h"
#include "resources/ResourceIds.h"
#include "shell/PlayerSteps.h"
#include "shell/ShellState.h"

#include <memory>

namespace kelvar {

namespace {

constexpr std::size_t TextLength = 255;

void printBoard(ShellState& shell)
{
    Resources& strings = shell.platform.resources;
    const PrintTexts texts{strings.loadString(IDS_PRINT_TITLE, TextLength),
                           strings.loadString(IDS_PRINT_SOLUTION, TextLength)};
    // The callback holds the shell by reference, so the shell must outlive the print job.
    shell.platform.printer.print(
        printDocumentOf(*shell.app.currentBoard, shell.game.difficulty, shell.printChoices, texts),
        [&shell](std::optional<std::string> failure) {
            if (!failure)
                return;
            // A failure with an empty string shows the general text alone; otherwise its reason
            // follows after a colon.
            const std::string text = shell.platform.resources.loadString(IDS_PRINT_FAILED, TextLength) +
                                     (failure->empty() ? "" : ": " + *failure);
            shell.platform.messageBoxes.showMessage(text, shell.platform.resources.translate("Error"),
                                                    MessageIcon::Error, {});
        });
}

} // namespace

PrintDocument printDocumentOf(const Board& board, std::optional<PuzzleLevel> level,
                              const PrintChoices& choices, const PrintTexts& texts)
{
    // A board of 9 rows and 12 columns gives the title, two blanks and "9 x 12".
    std::string caption =
        texts.title + "  " + std::to_string(board.rowCount) + " x " + std::to_string(board.columnCount);
    // A level that is absent or Any adds nothing to the caption.
    if (level && *level != PuzzleLevel::Any)
        caption += "  " + std::string(levelName(*level));
    PrintDocument document{texts.title, {}};
    document.pages.push_back(
        {std::move(caption),
         printBoardOf(board, choices.entries ? PrintContent::Entries : PrintContent::Clues)});
    if (choices.solution)
        document.pages.push_back({texts.solution, printBoardOf(board, PrintContent::Solution)});
    return document;
}

void printPuzzle(ShellState& shell)
{
    // The dialog's choices, read at OK while its controls are there.
    struct Asked {
        DialogControls* controls = nullptr;
        PrintChoices choices;
    };
    // Shared by the three events and the result callback, so the choices outlive this function and
    // the dialog's controls.
    const auto asked = std::make_shared<Asked>(Asked{nullptr, shell.printChoices});
    DialogEvents events;
    events.initialize = [asked](DialogControls& controls) {
        asked->controls = &controls;
        controls.setChecked(IDC_PRINT_ENTRIES, asked->choices.entries);
        controls.setChecked(IDC_PRINT_SOLUTION, asked->choices.solution);
    };
    events.command = [asked](ControlId id, std::uint16_t) {
        if (!asked->controls)
            return;
        if (id == OkButton) {
            // Read before end, since the result callback works from this copy. Cancel leaves it as
            // it was.
            asked->choices = {asked->controls->isChecked(IDC_PRINT_ENTRIES),
                              asked->controls->isChecked(IDC_PRINT_SOLUTION)};
            asked->controls->end(DialogOk);
        } else if (id == CancelButton) {
            asked->controls->end(DialogCancel);
        }
    };
    events.close = [asked] {
        if (asked->controls)
            asked->controls->end(DialogCancel);
    };
    shell.platform.dialogs.runDialog(IDD_PRINT, std::move(events), [&shell, asked](int result) {
        if (result != DialogOk || !shell.app.currentBoard)
            return;
        // Kept only after OK, so a cancelled dialog changes no later print.
        shell.printChoices = asked->choices;
        printBoard(shell);
    });
}

void printWithLastChoices(ShellState& shell)
{
    // Reverted before the board is read, so the sheets show it without the held key's changes.
    revertHeldChordSteps(shell);
    if (shell.app.currentBoard)
        printBoard(shell);
}

} // namespace kelvar
