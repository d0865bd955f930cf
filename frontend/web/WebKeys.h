// The browser's keys in Kelvar's terms: a KeyboardEvent's code as a Key, and the web keys, the
// shortcuts that a page can have. A browser keeps some chords for itself and never gives them to
// a page (Ctrl+N, Ctrl+T, Ctrl+W, and Alt with a digit, which switches tabs): a command whose
// shortcut is one of them gets Alt (Alt+Shift for a digit) with the same key in the browser.
#pragma once

#include "platform/Keys.h"
#include "platform/UiModel.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvar {

// The key of a KeyboardEvent.code ("KeyA", "Digit5", "Numpad5", "ArrowLeft", "F5", "ContextMenu");
// none for a key that Kelvar has no name for.
std::optional<Key> keyForCode(std::string_view code);

struct WebShortcut {
    Key key = Key::None;
    ModifierKeys modifiers = ModifierKeys::None;

    friend bool operator==(const WebShortcut&, const WebShortcut&) = default;
};

// Ctrl with + or - or 0: the browser's zoom, which the page leaves to it (the zoom items have no
// keys on the page).
bool browserZooms(WebShortcut chord);
// Whether the browser keeps the chord for itself.
bool browserKeeps(WebShortcut chord);
// The chord that gives the desktop's chord in the browser: the same unless the browser keeps it.
WebShortcut webChord(WebShortcut desktop);
// The chord that gives the accelerator's command in the browser.
WebShortcut webShortcut(const ui::Accelerator& accelerator);
// The desktop's chord that a chord pressed in the browser stands for: Alt+Shift with a digit is
// Alt with it; others stand for themselves.
WebShortcut desktopChord(WebShortcut pressed);
// A shortcut as menus show it ("Ctrl+N", "Alt+1", "F5"); none for a text of another form.
std::optional<WebShortcut> parseShortcut(std::string_view text);
// The command whose web shortcut the chord is, among accelerators; none when it is no shortcut.
std::optional<CommandId> commandForChord(std::span<const ui::Accelerator> accelerators, WebShortcut chord);
// As menus show it: "Alt+N", "Ctrl+O", "F5", "Alt+Shift+1".
std::string shortcutText(WebShortcut chord);
// The chord as the page's script names it to cancel the browser's own use: "alt+KeyN", "F5".
std::string chordName(WebShortcut chord);

} // namespace kelvar
