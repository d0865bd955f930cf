// The marks as read by the one reader, written in GTK's syntax.
#include "frontend/gtk/MnemonicText.h"

#include "platform/text/MnemonicText.h"

#include <algorithm>

namespace kelvar {

std::string gtkMnemonic(std::string_view text)
{
    const MnemonicText read = readMnemonics(text);
    std::string out;
    for (std::size_t i = 0; i < read.text.size(); ++i) {
        if (std::find(read.marked.begin(), read.marked.end(), i) != read.marked.end())
            out += '_';
        out += read.text[i];
        if (read.text[i] == '_')
            out += '_';
    }
    return out;
}

} // namespace kelvar
