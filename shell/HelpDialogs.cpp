// The two dialogs of the Help menu.
#include "shell/HelpDialogs.h"

#include "resources/ResourceIds.h"
#include "shell/ShellState.h"

#include <memory>

namespace kelvar {

namespace {

// OK and the close box end the dialog; Escape, which sends Cancel, does not. The events share the
// controls of the dialog once it shows.
DialogEvents informationEvents()
{
    const auto shown = std::make_shared<DialogControls*>(nullptr);
    DialogEvents events;
    events.initialize = [shown](DialogControls& controls) { *shown = &controls; };
    events.command = [shown](ControlId control, std::uint16_t) {
        if (control == OkButton && *shown)
            (*shown)->end(DialogOk);
    };
    events.close = [shown] {
        if (*shown)
            (*shown)->end(DialogCancel);
    };
    return events;
}

} // namespace

void showAbout(ShellState& shell)
{
    shell.platform.dialogs.runDialog(IDD_ABOUT, informationEvents(), {});
}

void showHelp(ShellState& shell)
{
    shell.platform.dialogs.runDocumentDialog(IDD_MOUSE_AND_KEYBOARD, IDC_HELP_TEXT,
                                             HelpDocument{shell.platform.resources.helpText()},
                                             informationEvents(), {});
}

} // namespace kelvar
