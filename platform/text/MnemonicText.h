// The '&' marks of the UI model's texts, as the resource script writes them: "&&" is a plain '&',
// '&' marks the character after it, and the first marked character is the mnemonic. "&Save &As"
// reads as "Save As" with 'S' and 'A' marked and 's' its mnemonic. A '&' with nothing after it
// marks nothing and is dropped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar {

struct MnemonicText {
    std::string text;                // without the marks
    std::vector<std::size_t> marked; // where the marked characters stand in text, in order

    // The mnemonic in lower case; 0 without one.
    char mnemonic() const;
};

MnemonicText readMnemonics(std::string_view marked);

} // namespace kelvar
