// The commands of the Game, Settings and Help menus; the Cell menu's go to their own unit.
#include "shell/CellInput.h"

#include "board/BoardSetup.h"
#include "resources/ResourceIds.h"
#include "shell/BoardZoom.h"
#include "shell/CellCommands.h"
#include "shell/ClockPart.h"
#include "shell/DrawingAids.h"
#include "shell/GameCommands.h"
#include "shell/GivenFile.h"
#include "shell/HelpDialogs.h"
#include "shell/KeptGame.h"
#include "shell/MainWindowHandlers.h"
#include "shell/NewPuzzleDialog.h"
#include "shell/PlayStatus.h"
#include "shell/PlayerSteps.h"
#include "shell/PrintCommand.h"
#include "shell/PuzzleCodeCommands.h"
#include "shell/ShellState.h"
#include "shell/Startup.h"
#include "shell/TemplateCommands.h"

#include "platform/CellArt.h"

#include <functional>

namespace kelvar {

namespace {

// After a command that may have brought a board of another size.
void showNewBoard(ShellState& shell)
{
    // The window takes the board's size before the repaint is asked for, so that the whole client
    // area is painted at the new size.
    fitWindowToBoard(shell);
    shell.platform.mainWindow.invalidateClient(true);
}

// A command's work once its dialog has closed, as a step: one of its own when the command returned
// before the dialog closed, else part of the command's.
void afterDialog(ShellState& shell, const std::function<void()>& action)
{
    asStep(shell, Key::None, true, action);
}

// The switch becomes the opposite of the item's check mark, and the mark follows it.
void toggleSwitch(ShellState& shell, CommandId item, AppFlags bit)
{
    Menu& menu = shell.platform.settingsMenu;
    // The menu's check mark is read here, not the flag, so the mark decides what the switch
    // becomes. The two must agree beforehand, or the command sets the flag to the value it already
    // has.
    const bool on = !menu.isItemChecked(item);
    setFlags(shell.app.appFlags, bit, on);
    menu.setItemChecked(item, on);
}

// Takes only the zoom ids that onCommand sends here. Whatever is neither a step nor Fit to Window
// is used as an index into cellSets, so the fixed zoom ids must run on from IDM_ZOOM_100 in the
// order of that table: IDM_ZOOM_100 itself gives index 0. Another id would read at a wrong index.
void runZoomCommand(ShellState& shell, CommandId id)
{
    if (id == IDM_ZOOM_IN || id == IDM_ZOOM_OUT)
        stepZoom(shell, id == IDM_ZOOM_IN ? 1 : -1);
    else if (id == IDM_FIT_TO_WINDOW)
        setFitToWindow(shell, !shell.zoom.fitToWindow);
    else
        setZoom(shell, cellSets[id - IDM_ZOOM_100].percent);
}

// The page has no exit to write the settings at.
void settingChanged(ShellState& shell)
{
    if (shell.settingsWrittenAtChange)
        writeSwitches(shell);
}

// Runs inside the step that onCommand opens. A dialog may still be open when this returns, so the
// callbacks hold the shell by reference and copy what else they need. Where a command may replace
// the board, gameToLeave is taken before the work starts and keepIfReplaced gets it afterwards.
void runCommand(ShellState& shell, CommandId id)
{
    switch (id) {
    case IDM_NEW:
        // The result is ignored: a cancelled dialog also passes through keepIfReplaced and
        // showNewBoard. The capture of left is evaluated before the dialog is called, while the
        // old game is still on the board.
        showNewPuzzleDialog(shell, false, [&shell, left = gameToLeave(shell)](bool) {
            keepIfReplaced(shell, left);
            afterDialog(shell, [&shell] { showNewBoard(shell); });
        });
        break;
    case IDM_OPEN:
        openGame(shell, [&shell, left = gameToLeave(shell)](bool opened) {
            // Called for a cancelled or refused file too; only the fitting and repainting depend
            // on opened.
            keepIfReplaced(shell, left);
            if (opened)
                afterDialog(shell, [&shell] { showNewBoard(shell); });
        });
        break;
    case IDM_SAVE_AS:
        if (shell.app.currentBoard)
            saveGameAs(shell);
        break;
    case IDM_EXIT:
        shell.platform.mainWindow.postClose();
        break;
    case IDM_NEW_FROM_TEMPLATE:
        loadTemplate(shell.app, templatePlatform(shell.platform), shell.app.puzzleLevel,
                     [&shell, left = gameToLeave(shell)](bool loaded) {
                         keepIfReplaced(shell, left);
                         // A loaded template becomes a new game without a seed, which also drops
                         // the old file, puzzle code and daily date. When nothing was loaded, the
                         // game's record stays as it was.
                         afterDialog(shell, [&shell, loaded] {
                             if (loaded)
                                 startNewGame(shell, std::nullopt);
                             showNewBoard(shell);
                         });
                     });
        break;
    case IDM_SAVE_TEMPLATE:
        if (shell.app.currentBoard)
            saveTemplate(shell.app, templatePlatform(shell.platform));
        break;
    case IDM_FILL_AGAIN:
        // A refill needs a layout to fill; without one the command does nothing.
        if (shell.app.currentLayout) {
            const LeftGame left = gameToLeave(shell);
            // The refill is done when fillAgain returns, so no callback is needed. On failure only
            // the message appears: the game's record and the window are left alone.
            if (fillAgain(shell.app)) {
                keepIfReplaced(shell, left);
                startNewGame(shell, std::nullopt);
                showNewBoard(shell);
            } else {
                showNoPuzzleOfDifficulty(templatePlatform(shell.platform));
            }
        }
        break;
    case IDM_RESTART_PUZZLE:
        // The puzzle and its size stay, so there is no game to leave and no window to fit;
        // restartPuzzle refreshes the cells it clears and does nothing without a board.
        restartPuzzle(shell);
        break;
    case IDM_COPY_PUZZLE_CODE:
        copyPuzzleCode(shell);
        break;
    case IDM_COPY_LINK:
        copyPuzzleLink(shell);
        break;
    case IDM_ENTER_PUZZLE_CODE:
        // No code is passed here, where the start of the program passes the one it was given.
        enterPuzzleCode(shell, std::nullopt, [&shell, left = gameToLeave(shell)](bool made) {
            keepIfReplaced(shell, left);
            if (made)
                afterDialog(shell, [&shell] { showNewBoard(shell); });
        });
        break;
    case IDM_DAILY_PUZZLE: {
        // Taken before playDailyPuzzle, which may put another game in play; keepIfReplaced then
        // runs straight after it, without a callback.
        const LeftGame left = gameToLeave(shell);
        playDailyPuzzle(shell);
        keepIfReplaced(shell, left);
        showNewBoard(shell);
        break;
    }
    case IDM_ABOUT:
        showAbout(shell);
        break;
    case IDM_MOUSE_AND_KEYBOARD:
        showHelp(shell);
        break;
    case IDM_TRACK_MOUSE:
        // The flag changes before settingChanged, so that a write made there finds the new value.
        toggleSwitch(shell, id, TrackMouse);
        settingChanged(shell);
        break;
    case IDM_AUTO_LOCK:
        toggleSwitch(shell, id, AutoLock);
        settingChanged(shell);
        break;
    case IDM_SHOW_COMBINATIONS:
        setShowCombinations(shell, !shell.platform.settingsMenu.isItemChecked(id));
        settingChanged(shell);
        break;
    case IDM_CONTINUE_AT_START:
        // This switch is a field of the shell and no bit of appFlags, so toggleSwitch cannot serve
        // it; the field and the mark are set one after the other. makeFirstBoard reads the field
        // at the next start.
        shell.continueAtStart = !shell.platform.settingsMenu.isItemChecked(id);
        shell.platform.settingsMenu.setItemChecked(id, shell.continueAtStart);
        settingChanged(shell);
        break;
    case IDM_SHOW_CLOCK:
        setShowClock(shell, !shell.platform.settingsMenu.isItemChecked(id));
        break;
    case IDM_HIGHLIGHT_FIELDS:
        setHighlightFields(shell, !shell.platform.settingsMenu.isItemChecked(id));
        break;
    case IDM_ERROR_MARKS_WITHOUT_COLOUR:
        setHatchedErrorMarks(shell, !shell.platform.settingsMenu.isItemChecked(id));
        break;
    default:
        // An id that is no cell command either is ignored.
        if (isCellCommand(id))
            runCellCommand(shell, id);
        break;
    }
}

} // namespace

void onFileDropped(ShellState& shell, const std::string& path)
{
    // The callback may run after this function has returned, so it must not use path, which
    // belongs to the caller; it holds only the shell and its own copy of left.
    asStep(shell, Key::None, true, [&shell, &path] {
        openGivenFile(shell, path, [&shell, left = gameToLeave(shell)](bool opened) {
            keepIfReplaced(shell, left);
            if (opened)
                afterDialog(shell, [&shell] { showNewBoard(shell); });
        });
    });
}

void onTakeOver(ShellState& shell)
{
    asStep(shell, Key::None, true, [&shell] {
        if (takeOverKeptGame(shell))
            showNewBoard(shell);
    });
}

// Sorts the commands by how they touch the player's steps. Undo, Redo, Save, the zoom and Print
// run outside asStep; the others run as a step. Commands that undo a held Ctrl do so first, so
// that a saved file, for one, does not contain what that key changed.
void onCommand(ShellState& shell, CommandId id)
{
    switch (id) {
    case IDM_UNDO:
        undoStep(shell);
        return;
    case IDM_REDO:
        redoStep(shell);
        return;
    case IDM_SAVE:
        // The Ctrl of Ctrl+S is no change of the player's to keep.
        revertHeldChordSteps(shell);
        if (shell.app.currentBoard)
            saveGame(shell);
        return;
    case IDM_ZOOM_IN:
    case IDM_ZOOM_OUT:
    case IDM_ZOOM_100:
    case IDM_ZOOM_150:
    case IDM_ZOOM_200:
    case IDM_ZOOM_300:
    case IDM_ZOOM_400:
    case IDM_FIT_TO_WINDOW:
        // Nor is the Ctrl of the zoom's keys.
        revertHeldChordSteps(shell);
        runZoomCommand(shell, id);
        settingChanged(shell);
        return;
    case IDM_PRINT:
        // The Ctrl of Ctrl+P is no change of the player's to keep, as for Ctrl+S.
        revertHeldChordSteps(shell);
        if (shell.app.currentBoard)
            printPuzzle(shell);
        return;
    case IDM_CONTINUE_LAST_GAME:
        // Its Ctrl too.
        revertHeldChordSteps(shell);
        // The inner callback names its capture because it may run after onCommand has returned,
        // when references to this call's own parameters would no longer hold.
        asStep(shell, Key::None, true, [&] {
            continueLastGame(shell, [&shell] { afterDialog(shell, [&shell] { showNewBoard(shell); }); });
        });
        return;
    default:
        asStep(shell, Key::None, true, [&] { runCommand(shell, id); });
        return;
    }
}

} // namespace kelvar
