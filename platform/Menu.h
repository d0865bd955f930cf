// A menu whose items are addressed by command id: check marks and greying only show state; the
// check mark can be read back, and the menu can be popped up on its own.
#pragma once

#include "platform/Rect.h"

#include <cstdint>

namespace kelvar {

using CommandId = std::uint16_t;

// What a menu highlights as the user moves through it, for its help line: a command's item, a
// popup (or a separator), or nothing once the menu has closed.
struct MenuHighlight {
    enum Kind : std::uint8_t { Command, Popup, Closed } kind = Closed;
    CommandId command = 0; // with Command

    friend bool operator==(const MenuHighlight&, const MenuHighlight&) = default;
};

// The mouse button that chooses items of a popped-up menu.
enum class TrackButton : std::uint8_t { Left, Right };

class Menu {
public:
    virtual ~Menu() = default;

    virtual void setItemChecked(CommandId command, bool checked) = 0;
    virtual void setItemGrayed(CommandId command, bool grayed) = 0;
    virtual bool isItemChecked(CommandId command) const = 0;
    // Shows the menu with its top-left corner at the screen point; the chosen item arrives later
    // as a command of the main window.
    virtual void popUp(Point screen, TrackButton button) = 0;
};

} // namespace kelvar
