// The '&' marks of the UI model's texts, as the resource script writes them: "&&" is a plain '&',
// '&' marks the character after it, and the first marked character is the mnemonic. "&Save &As"
// reads as "Save As" with 'S' and 'A' marked and 's' its mnemonic. A '&' with nothing after it
// marks nothing and is dropped. Texts are UTF-8: a marked character may be any character.
#pragma once

#include "platform/text/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar {

struct MnemonicText {
    std::string text;                // without the marks
    std::vector<std::size_t> marked; // where the marked characters stand in text, in order

    // The mnemonic in lower case; 0 without one.
    char32_t mnemonic() const;
};

MnemonicText readMnemonics(std::string_view marked);

// The code point that a UTF-8 text starts with (a stray byte stands for itself); 0 when empty.
char32_t firstCodePoint(std::string_view text);
// ASCII and Latin-1 capitals in lower case; any other character as it is.
char32_t lowerCase(char32_t c);

} // namespace kelvar
