// GDK key values as the shell's virtual keys: the digits of both rows, the keypad, paging, the
// arrows, Space, Shift, Ctrl, Enter and the Menu key.
#pragma once

#include "platform/KeyState.h"

#include <optional>

namespace kelvar {

// None for a key the shell has no use for.
std::optional<VirtualKey> virtualKeyForKeyval(unsigned keyval);

} // namespace kelvar
