// The two dialogs of the Help menu.
#include "shell/HelpDialogs.h"

#include "resources/ResourceIds.h"
#include "shell/ShellState.h"

namespace kelvar {

namespace {

// OK and the close box end the dialog; Escape, which sends Cancel, does not.
DialogEvents informationEvents(DialogControls*& shown)
{
    DialogEvents events;
    events.initialize = [&shown](DialogControls& controls) { shown = &controls; };
    events.command = [&shown](ControlId control, std::uint16_t) {
        if (control == OkButton && shown)
            shown->end(DialogOk);
    };
    events.close = [&shown] {
        if (shown)
            shown->end(DialogCancel);
    };
    return events;
}

} // namespace

void showAbout(ShellState& shell)
{
    DialogControls* shown = nullptr;
    shell.platform.dialogs.runDialog(IDD_ABOUT, informationEvents(shown));
}

void showHelp(ShellState& shell)
{
    DialogControls* shown = nullptr;
    shell.platform.dialogs.runDocumentDialog(IDD_MOUSE_AND_KEYBOARD, IDC_HELP_TEXT,
                                             HelpDocument{shell.platform.resources.helpText()},
                                             informationEvents(shown));
}

} // namespace kelvar
