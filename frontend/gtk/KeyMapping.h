// GDK key values as Kelvar's keys: the digits of both rows, the keypad, paging, the arrows, Space,
// Shift, Ctrl, Enter and the Menu key.
#pragma once

#include "platform/Keys.h"

#include <optional>

namespace kelvar {

// None for a key the shell has no use for.
std::optional<Key> keyForKeyval(unsigned keyval);

} // namespace kelvar
