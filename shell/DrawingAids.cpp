// The highlight and the hatching switched, and the strips loaded for them.
#include "shell/DrawingAids.h"

#include "board/ActiveCell.h"
#include "resources/ResourceIds.h"

namespace kelvar {

void reloadBoardArt(ShellState& shell)
{
    AppState& app = shell.app;
    // The renderer is built anew from the flags, the zoom and hatchErrors, so a caller must set
    // these before calling.
    app.renderer =
        BoardRenderer(app.platform.imageLists, shell.zoom.percent,
                      (app.appFlags & HighlightFields) ? FieldHighlight::Loaded : FieldHighlight::Off,
                      shell.hatchErrors ? ErrorMarks::Hatched : ErrorMarks::Coloured);
}

void setHighlightFields(ShellState& shell, bool on)
{
    setFlags<AppFlags>(shell.app.appFlags, HighlightFields, on);
    shell.platform.settingsMenu.setItemChecked(IDM_HIGHLIGHT_FIELDS, on);
    reloadBoardArt(shell);
    // The highlight touches only the active cell's fields, so the rest of the board needs no
    // refresh.
    if (shell.app.currentBoard)
        refreshActiveFields(shell.app);
}

void setHatchedErrorMarks(ShellState& shell, bool on)
{
    shell.hatchErrors = on;
    shell.platform.settingsMenu.setItemChecked(IDM_ERROR_MARKS_WITHOUT_COLOUR, on);
    reloadBoardArt(shell);
    // Error marks can stand in many cells, so the whole client area is repainted.
    if (shell.app.currentBoard)
        shell.platform.mainWindow.invalidateClient(false);
}

CellPos highlightedFieldsOf(const ShellState& shell)
{
    // NoCell tells paint to highlight nothing.
    return (shell.app.appFlags & HighlightFields) ? shell.app.activePos : NoCell;
}

} // namespace kelvar
