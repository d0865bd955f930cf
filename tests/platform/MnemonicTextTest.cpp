// The '&' marks of the UI model's texts.
#include "platform/text/MnemonicText.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

TEST(MnemonicText, MarksTheCharacterAfterEachAmpersandAndTheFirstIsTheMnemonic)
{
    const struct {
        const char* marked;
        const char* text;
        std::vector<std::size_t> at;
        char mnemonic;
    } cases[] = {
        {"&New ...", "New ...", {0}, 'n'},
        {"E&xit", "Exit", {1}, 'x'},
        {"&Save &As ...", "Save As ...", {0, 5}, 's'},
        {"Fill &In All Marks", "Fill In All Marks", {5}, 'i'},
        {"&1", "1", {0}, '1'},
        {"Ready", "Ready", {}, 0},
        {"", "", {}, 0},
        {"A && B", "A & B", {}, 0},
        {"&&&Both", "&Both", {1}, 'b'},
        {"&&", "&", {}, 0},
        {"Tail&", "Tail", {}, 0},
        {"&", "", {}, 0},
        {"a&_b", "a_b", {1}, '_'},
    };
    for (const auto& c : cases) {
        const MnemonicText read = readMnemonics(c.marked);
        EXPECT_EQ(read.text, c.text) << c.marked;
        EXPECT_EQ(read.marked, c.at) << c.marked;
        EXPECT_EQ(read.mnemonic(), c.mnemonic) << c.marked;
    }
}

} // namespace
} // namespace kelvar
