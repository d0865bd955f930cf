// Mnemonic conversion, character by character.
#include "frontend/gtk/MnemonicText.h"

namespace kelvar {

std::string gtkMnemonic(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Pairs are taken from the left, so "&&&x" gives "&_x"; the length test keeps a final '&'
        // from reading past the end.
        if (c == '&' && i + 1 < text.size() && text[i + 1] == '&') {
            out += '&';
            ++i;
        } else if (c == '&') {
            out += '_';
        } else if (c == '_') {
            out += "__";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace kelvar
