// The '&' marks of the UI model's texts.
#include "platform/text/MnemonicText.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// A doubled ampersand gives one literal ampersand and marks nothing; a single one is dropped and
// marks what follows; a single one at the very end is dropped with nothing to mark. So "&&&Both"
// becomes "&Both" with the B at 1 marked.
TEST(MnemonicText, MarksTheCharacterAfterEachAmpersandAndTheFirstIsTheMnemonic)
{
    const struct {
        const char* marked;
        const char* text;
        // Byte offsets into the text without its marks, not character counts: after "Gr" and a
        // two-byte umlaut the marked letter is at 4.
        std::vector<std::size_t> at;
        // The first mark's character in lower case, or 0 when nothing is marked.
        char32_t mnemonic;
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
        {"&\xC3\x96"
         "ffnen",
         "\xC3\x96"
         "ffnen",
         {0},
         U'\u00F6'}, // a capital umlaut, in lower case
        {"Gr\xC3\xB6&\xC3\x9F"
         "e",
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         {4},
         U'\u00DF'},
        {"&\xE2\x82\xAC", "\xE2\x82\xAC", {0}, U'\u20AC'},
        {"&\xC3", "\xC3", {0}, U'\u00E3'}, // a cut sequence: the byte read as Latin-1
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
