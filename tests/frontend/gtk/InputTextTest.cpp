// Key values as virtual keys, and the resource texts' mnemonics and shortcuts as GTK shows them.
#include "frontend/gtk/KeyMapping.h"
#include "frontend/gtk/MnemonicText.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

namespace kelvar {
namespace {

struct KeyCase {
    unsigned keyval;
    std::optional<VirtualKey> key;
};

class KeyMappingTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMappingTest, GivesTheVirtualKeyOfTheShellsTables)
{
    EXPECT_EQ(virtualKeyForKeyval(GetParam().keyval), GetParam().key) << std::hex << GetParam().keyval;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMappingTest,
    testing::Values(KeyCase{GDK_KEY_0, 0x30}, KeyCase{GDK_KEY_9, 0x39}, KeyCase{GDK_KEY_KP_0, 0x60},
                    KeyCase{GDK_KEY_KP_9, 0x69}, KeyCase{GDK_KEY_Page_Up, 0x21},
                    KeyCase{GDK_KEY_KP_Page_Up, 0x21}, KeyCase{GDK_KEY_Page_Down, 0x22},
                    KeyCase{GDK_KEY_KP_Add, 0x6B}, KeyCase{GDK_KEY_KP_Subtract, 0x6D},
                    KeyCase{GDK_KEY_KP_Multiply, 0x6A}, KeyCase{GDK_KEY_space, 0x20},
                    KeyCase{GDK_KEY_Left, 0x25}, KeyCase{GDK_KEY_KP_Up, 0x26}, KeyCase{GDK_KEY_Right, 0x27},
                    KeyCase{GDK_KEY_Down, 0x28}, KeyCase{GDK_KEY_Shift_L, 0x10},
                    KeyCase{GDK_KEY_Shift_R, 0x10}, KeyCase{GDK_KEY_Control_L, 0x11},
                    KeyCase{GDK_KEY_Control_R, 0x11}, KeyCase{GDK_KEY_Return, 0x0D},
                    KeyCase{GDK_KEY_KP_Enter, 0x0D}, KeyCase{GDK_KEY_Menu, 0x5D},
                    // Keys the shell has no use for, the shifted digits among them.
                    KeyCase{GDK_KEY_percent, std::nullopt}, KeyCase{GDK_KEY_a, std::nullopt},
                    KeyCase{GDK_KEY_F5, std::nullopt}, KeyCase{GDK_KEY_Escape, std::nullopt}));

TEST(MnemonicTextTest, AmpersandsBecomeUnderscoresAndUnderscoresAreKept)
{
    EXPECT_EQ(gtkMnemonic("&New ..."), "_New ...");
    EXPECT_EQ(gtkMnemonic("&Save &As ..."), "_Save _As ...");
    EXPECT_EQ(gtkMnemonic("Fish && Chips"), "Fish & Chips");
    EXPECT_EQ(gtkMnemonic("snake_case"), "snake__case");
    EXPECT_EQ(gtkMnemonic("trailing&"), "trailing_");
}

TEST(MnemonicTextTest, AMenuTextsShortcutFollowsItsTab)
{
    const MenuItemText withShortcut = splitMenuText("&New ...\tCtrl+N");
    EXPECT_EQ(withShortcut.label, "_New ...");
    EXPECT_EQ(withShortcut.shortcut, "Ctrl+N");
    const MenuItemText plain = splitMenuText("E&xit");
    EXPECT_EQ(plain.label, "E_xit");
    EXPECT_EQ(plain.shortcut, "");
}

} // namespace
} // namespace kelvar
