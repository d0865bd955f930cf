// The two dialogs of the Help menu.
#include "shell/HelpDialogs.h"

#include "resources/ResourceIds.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace kelvar {

namespace {

// OK and the close box end the dialog; Escape, which sends Cancel, does not.
int runInformationDialog(ShellState& shell, DialogId id,
                         const std::function<void(DialogControls&)>& initialize)
{
    DialogControls* shown = nullptr;
    DialogEvents events;
    events.initialize = [&](DialogControls& controls) {
        shown = &controls;
        if (initialize)
            initialize(controls);
    };
    events.command = [&](ControlId control, std::uint16_t) {
        if (control == OkButton && shown)
            shown->end(DialogOk);
    };
    events.close = [&] {
        if (shown)
            shown->end(DialogCancel);
    };
    return shell.platform.dialogs.runDialog(id, events);
}

} // namespace

std::int32_t rtfStreamCallback(RtfStreamState& state, char* buffer, std::int32_t capacity,
                               std::int32_t& delivered)
{
    const std::uint32_t room = capacity > 0 ? static_cast<std::uint32_t>(capacity) : 0;
    const std::uint32_t count = std::min(state.bytesLeft, room);
    if (count > 0)
        std::memcpy(buffer, state.readPosition, count);
    state.bytesLeft -= count;
    state.readPosition += count;
    delivered = static_cast<std::int32_t>(count);
    return 0;
}

void showAbout(ShellState& shell)
{
    runInformationDialog(shell, IDD_ABOUT, nullptr);
}

void showHelp(ShellState& shell)
{
    const std::unique_ptr<LoadedLibrary> richText = shell.platform.program.loadLibrary("riched32.dll");
    if (!richText) {
        shell.platform.messageBoxes.showMessage("Unable to load riched32.dll!", "Error", MessageIcon::Error);
        return;
    }
    runInformationDialog(shell, IDD_MOUSE_AND_KEYBOARD, [&](DialogControls& controls) {
        controls.setRichTextOnFaceColour(IDC_HELP_TEXT);
        const std::span<const char> text = shell.platform.resources.helpText();
        RtfStreamState state{static_cast<std::uint32_t>(text.size()), text.data()};
        controls.streamRichText(IDC_HELP_TEXT, [&state](char* buffer, std::int32_t capacity) {
            std::int32_t delivered = 0;
            rtfStreamCallback(state, buffer, capacity, delivered);
            return delivered;
        });
    });
}

} // namespace kelvar
