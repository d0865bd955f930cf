// The bundle of the GTK services.
#include "frontend/gtk/GtkPlatform.h"

namespace kelvar {

ShellPlatform GtkPlatform::services(TickCount& seedClock)
{
    // Values go in by position. The three menus have one type, so swapping two of them would still
    // compile and send marks to the wrong menu.
    return ShellPlatform{program,    window,           menus.cellMenu(), menus.settingsMenu(),
                         statusBar,  dialogs,          fileDialogs,      messageBoxes,
                         keys,       settings,         seedClock,        resources,
                         imageLists, menus.gameMenu(), timers,           clipboard,
                         calendar,   stateFiles,       printer};
}

void GtkPlatform::attach(ShellState& shell)
{
    window.attach(shell);
    // Until this call the menus' handlers find no shell and report nothing.
    menus.attach(shell);
}

} // namespace kelvar
