// Win32's input in Kelvar's terms: virtual-key codes as keys, the mouse messages' key bits as
// modifier keys, and a menu selection as what the menu highlights.
#pragma once

#include "platform/Keys.h"
#include "platform/Menu.h"

#include <windows.h>

namespace kelvar {

// Key::None for a key that Kelvar has no use for.
Key keyOfVirtualKey(WPARAM code);
// The virtual-key code of a key; 0 for Key::None.
int virtualKeyOf(Key key);
// MK_SHIFT and MK_CONTROL of a mouse message's wParam.
ModifierKeys modifiersOfMouseKeys(WPARAM keys);
// WM_MENUSELECT's wParam: the item (a command's id, or a popup's position) and the flags, 0xFFFF
// once the menu has closed.
MenuHighlight menuHighlightOf(WPARAM selection);

} // namespace kelvar
