// Mnemonic conversion, character by character.
#include "frontend/gtk/MnemonicText.h"

namespace kelvar {

std::string gtkMnemonic(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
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

MenuItemText splitMenuText(std::string_view text)
{
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos)
        return {gtkMnemonic(text), {}};
    return {gtkMnemonic(text.substr(0, tab)), std::string(text.substr(tab + 1))};
}

} // namespace kelvar
