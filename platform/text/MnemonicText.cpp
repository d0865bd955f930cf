// One pass over the marked text.
#include "platform/text/MnemonicText.h"

#include <cctype>

namespace kelvar {

char MnemonicText::mnemonic() const
{
    return marked.empty() ? '\0'
                          : static_cast<char>(std::tolower(static_cast<unsigned char>(text[marked.front()])));
}

MnemonicText readMnemonics(std::string_view marked)
{
    MnemonicText out;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] != '&') {
            out.text += marked[i];
            continue;
        }
        if (++i == marked.size())
            break;
        if (marked[i] != '&')
            out.marked.push_back(out.text.size());
        out.text += marked[i];
    }
    return out;
}

} // namespace kelvar
