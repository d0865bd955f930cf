// One table from key values to virtual keys; ranges for the digits.
#include "frontend/gtk/KeyMapping.h"

#include <gdk/gdkkeysyms.h>

#include <array>
#include <utility>

namespace kelvar {

namespace {

// Virtual-key codes, with the values Win32 gives them.
constexpr VirtualKey VkReturn = 0x0D, VkShift = 0x10, VkControl = 0x11, VkSpace = 0x20, VkPrior = 0x21,
                     VkNext = 0x22, VkLeft = 0x25, VkUp = 0x26, VkRight = 0x27, VkDown = 0x28,
                     VkDigit0 = 0x30, VkApps = 0x5D, VkNumpad0 = 0x60, VkMultiply = 0x6A, VkAdd = 0x6B,
                     VkSubtract = 0x6D;

// The keypad's navigation keys (Num Lock off) are the keys they name, as on Windows.
constexpr std::array<std::pair<unsigned, VirtualKey>, 24> keys{{
    {GDK_KEY_Return, VkReturn},
    {GDK_KEY_KP_Enter, VkReturn},
    {GDK_KEY_Shift_L, VkShift},
    {GDK_KEY_Shift_R, VkShift},
    {GDK_KEY_Control_L, VkControl},
    {GDK_KEY_Control_R, VkControl},
    {GDK_KEY_space, VkSpace},
    {GDK_KEY_KP_Space, VkSpace},
    {GDK_KEY_Page_Up, VkPrior},
    {GDK_KEY_KP_Page_Up, VkPrior},
    {GDK_KEY_Page_Down, VkNext},
    {GDK_KEY_KP_Page_Down, VkNext},
    {GDK_KEY_Left, VkLeft},
    {GDK_KEY_KP_Left, VkLeft},
    {GDK_KEY_Up, VkUp},
    {GDK_KEY_KP_Up, VkUp},
    {GDK_KEY_Right, VkRight},
    {GDK_KEY_KP_Right, VkRight},
    {GDK_KEY_Down, VkDown},
    {GDK_KEY_KP_Down, VkDown},
    {GDK_KEY_Menu, VkApps},
    {GDK_KEY_KP_Multiply, VkMultiply},
    {GDK_KEY_KP_Add, VkAdd},
    {GDK_KEY_KP_Subtract, VkSubtract},
}};

} // namespace

std::optional<VirtualKey> virtualKeyForKeyval(unsigned keyval)
{
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9)
        return static_cast<VirtualKey>(VkDigit0 + (keyval - GDK_KEY_0));
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9)
        return static_cast<VirtualKey>(VkNumpad0 + (keyval - GDK_KEY_KP_0));
    for (const auto& [value, key] : keys)
        if (value == keyval)
            return key;
    return std::nullopt;
}

} // namespace kelvar
