// The UI model's texts as GTK shows them: '&' marks a mnemonic where GTK uses '_'.
#pragma once

#include <string>
#include <string_view>

namespace kelvar {

// "&Save &As ..." gives "_Save _As ..."; "&&" is a plain '&' and '_' is doubled.
std::string gtkMnemonic(std::string_view text);

} // namespace kelvar
