// The resource script's texts as GTK shows them: '&' marks a mnemonic where GTK uses '_', and a
// menu item's text carries its shortcut after a tab.
#pragma once

#include <string>
#include <string_view>

namespace kelvar {

// "&Save &As ..." gives "_Save _As ..."; "&&" is a plain '&' and '_' is doubled.
std::string gtkMnemonic(std::string_view text);

struct MenuItemText {
    std::string label;    // with GTK's mnemonics
    std::string shortcut; // the text after the tab, "Ctrl+N"; empty without one
};
MenuItemText splitMenuText(std::string_view text);

} // namespace kelvar
