// Key values as Kelvar's keys and back, and the UI model's mnemonics as GTK shows them.
#include "frontend/gtk/KeyMapping.h"
#include "frontend/gtk/MnemonicText.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

namespace kelvar {
namespace {

// An empty key means that the key value must not be mapped at all.
struct KeyCase {
    unsigned keyval;
    std::optional<Key> key;
};

class KeyMappingTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMappingTest, GivesTheKeysTheShellReads)
{
    // The key value is added in hexadecimal, the form in which GDK's header lists it.
    EXPECT_EQ(keyForKeyval(GetParam().keyval), GetParam().key) << std::hex << GetParam().keyval;
}

// Several key values may share one key: both Shift keys give Key::Shift, and '=' gives Key::Plus
// just as '+' does. The digits of the number pad, in contrast, keep keys of their own.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMappingTest,
    testing::Values(KeyCase{GDK_KEY_0, Key::Digit0}, KeyCase{GDK_KEY_9, Key::Digit9},
                    KeyCase{GDK_KEY_KP_0, Key::NumPad0}, KeyCase{GDK_KEY_KP_9, Key::NumPad9},
                    KeyCase{GDK_KEY_Page_Up, Key::PageUp}, KeyCase{GDK_KEY_KP_Page_Up, Key::PageUp},
                    KeyCase{GDK_KEY_Page_Down, Key::PageDown}, KeyCase{GDK_KEY_KP_Add, Key::Add},
                    KeyCase{GDK_KEY_KP_Subtract, Key::Subtract}, KeyCase{GDK_KEY_KP_Multiply, Key::Multiply},
                    KeyCase{GDK_KEY_space, Key::Space}, KeyCase{GDK_KEY_Left, Key::Left},
                    KeyCase{GDK_KEY_KP_Up, Key::Up}, KeyCase{GDK_KEY_Right, Key::Right},
                    KeyCase{GDK_KEY_Down, Key::Down}, KeyCase{GDK_KEY_Shift_L, Key::Shift},
                    KeyCase{GDK_KEY_Shift_R, Key::Shift}, KeyCase{GDK_KEY_Control_L, Key::Control},
                    KeyCase{GDK_KEY_Control_R, Key::Control}, KeyCase{GDK_KEY_Return, Key::Return},
                    KeyCase{GDK_KEY_KP_Enter, Key::Return}, KeyCase{GDK_KEY_Menu, Key::Apps},
                    KeyCase{GDK_KEY_equal, Key::Plus}, KeyCase{GDK_KEY_plus, Key::Plus},
                    KeyCase{GDK_KEY_minus, Key::Minus},
                    // Keys the shell has no use for, the shifted digits among them.
                    KeyCase{GDK_KEY_percent, std::nullopt}, KeyCase{GDK_KEY_a, std::nullopt},
                    KeyCase{GDK_KEY_F5, std::nullopt}, KeyCase{GDK_KEY_Escape, std::nullopt}));

TEST(KeyMappingTest, AcceleratorKeysHaveTheirKeyValues)
{
    EXPECT_EQ(keyvalForKey(Key::N), unsigned{GDK_KEY_n});
    EXPECT_EQ(keyvalForKey(Key::F5), unsigned{GDK_KEY_F5});
    EXPECT_EQ(keyvalForKey(Key::Digit7), unsigned{GDK_KEY_7});
    EXPECT_EQ(keyvalForKey(Key::Return), unsigned{GDK_KEY_Return});
    // Zero is the answer for a key without a key value.
    EXPECT_EQ(keyvalForKey(Key::None), 0u);
    // The way back works only for the key value that keyvalForKey() prefers. GDK_KEY_KP_Page_Up is
    // not in the list because it gives Key::PageUp, which comes back as GDK_KEY_Page_Up. Each
    // value listed must be mapped, since the optional is read unchecked.
    for (const unsigned keyval : {GDK_KEY_3, GDK_KEY_KP_4, GDK_KEY_Page_Up, GDK_KEY_space, GDK_KEY_Menu})
        EXPECT_EQ(keyvalForKey(*keyForKeyval(keyval)), keyval);
}

TEST(MnemonicTextTest, AmpersandsBecomeUnderscoresAndUnderscoresAreKept)
{
    EXPECT_EQ(gtkMnemonic("&New ..."), "_New ...");
    // Each single ampersand is turned into an underscore, not just the first.
    EXPECT_EQ(gtkMnemonic("&Save &As ..."), "_Save _As ...");
    // A doubled ampersand stands for a literal one, which GTK shows as it is, so one remains and
    // no mnemonic is made.
    EXPECT_EQ(gtkMnemonic("Fish && Chips"), "Fish & Chips");
    // GTK would take a single underscore as the mark of a mnemonic; doubled, it is shown as one
    // underscore.
    EXPECT_EQ(gtkMnemonic("snake_case"), "snake__case");
    // GTK drops a trailing '_', as the reader drops a trailing '&'.
    EXPECT_EQ(gtkMnemonic("trailing&"), "trailing");
}

} // namespace
} // namespace kelvar
