// One pass over the marked text; a marked character is a whole UTF-8 sequence.
#include "platform/text/MnemonicText.h"

#include <algorithm>

namespace kelvar {

namespace {

// The length of the UTF-8 sequence that starts with this byte; 1 for a stray byte.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

char32_t firstCodePoint(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = sequenceLength(lead);
    if (length == 1 || length > text.size())
        return lead;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return code;
}

char32_t lowerCase(char32_t c)
{
    // ASCII and the Latin-1 capitals (without the multiplication sign), which the catalogs' languages use.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    return c;
}

char32_t MnemonicText::mnemonic() const
{
    return marked.empty() ? 0 : lowerCase(firstCodePoint(std::string_view(text).substr(marked.front())));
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
        const std::size_t length =
            std::min(sequenceLength(static_cast<unsigned char>(marked[i])), marked.size() - i);
        out.text.append(marked.substr(i, length));
        i += length - 1;
    }
    return out;
}

} // namespace kelvar
