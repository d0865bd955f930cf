// GDK key values as Kelvar's keys, for the player's input (the digits of both rows, the keypad,
// paging, the arrows, Space, Shift, Ctrl, Enter and the Menu key) and for the accelerators.
#pragma once

#include "platform/Keys.h"

#include <optional>

namespace kelvar {

// None for a key the shell has no use for.
std::optional<Key> keyForKeyval(unsigned keyval);
// The key value of an accelerator's key (a letter's in lower case); 0 for Key::None.
unsigned keyvalForKey(Key key);

} // namespace kelvar
