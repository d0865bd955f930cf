// One table from key values to keys; ranges for the digits.
#include "frontend/gtk/KeyMapping.h"

#include <gdk/gdkkeysyms.h>

#include <array>
#include <utility>

namespace kelvar {

namespace {

// The keypad's navigation keys (Num Lock off) are the keys they name, as on Windows.
constexpr std::array<std::pair<unsigned, Key>, 27> keys{{
    {GDK_KEY_Return, Key::Return},
    {GDK_KEY_KP_Enter, Key::Return},
    {GDK_KEY_Shift_L, Key::Shift},
    {GDK_KEY_Shift_R, Key::Shift},
    {GDK_KEY_Control_L, Key::Control},
    {GDK_KEY_Control_R, Key::Control},
    {GDK_KEY_space, Key::Space},
    {GDK_KEY_KP_Space, Key::Space},
    {GDK_KEY_Page_Up, Key::PageUp},
    {GDK_KEY_KP_Page_Up, Key::PageUp},
    {GDK_KEY_Page_Down, Key::PageDown},
    {GDK_KEY_KP_Page_Down, Key::PageDown},
    {GDK_KEY_Left, Key::Left},
    {GDK_KEY_KP_Left, Key::Left},
    {GDK_KEY_Up, Key::Up},
    {GDK_KEY_KP_Up, Key::Up},
    {GDK_KEY_Right, Key::Right},
    {GDK_KEY_KP_Right, Key::Right},
    {GDK_KEY_Down, Key::Down},
    {GDK_KEY_KP_Down, Key::Down},
    {GDK_KEY_Menu, Key::Apps},
    {GDK_KEY_KP_Multiply, Key::Multiply},
    {GDK_KEY_KP_Add, Key::Add},
    {GDK_KEY_KP_Subtract, Key::Subtract},
    // The main block's + key is = on its plain level on many layouts; the accelerator names it so.
    {GDK_KEY_equal, Key::Plus},
    {GDK_KEY_plus, Key::Plus},
    {GDK_KEY_minus, Key::Minus},
}};

} // namespace

// Digits are taken by their distance from the first keyval of their row, so GDK_KEY_7 gives
// keyAfter(Key::Digit0, 7); every other key must be in the table. Letters, function keys, Escape
// and Alt are not there and give none, though keyvalForKey knows them, so the two functions are
// not inverses.
std::optional<Key> keyForKeyval(unsigned keyval)
{
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9)
        return keyAfter(Key::Digit0, static_cast<int>(keyval - GDK_KEY_0));
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9)
        return keyAfter(Key::NumPad0, static_cast<int>(keyval - GDK_KEY_KP_0));
    for (const auto& [value, key] : keys)
        if (value == keyval)
            return key;
    return std::nullopt;
}

unsigned keyvalForKey(Key key)
{
    // A stretch of consecutive keys whose keyvals are consecutive too, so one offset serves both
    // sides: Key::F5 lies 4 after Key::F1 and gives GDK_KEY_F1 + 4, which is GDK_KEY_F5.
    struct Run {
        Key first;
        int length;
        unsigned firstKeyval;
    };
    for (const Run& run : {Run{Key::Digit0, 10, GDK_KEY_0}, Run{Key::NumPad0, 10, GDK_KEY_KP_0},
                           Run{Key::A, 26, GDK_KEY_a}, Run{Key::F1, 12, GDK_KEY_F1}}) {
        const int offset = keyOffset(key, run.first);
        if (offset >= 0 && offset < run.length)
            return run.firstKeyval + static_cast<unsigned>(offset);
    }
    // Escape and Alt are answered here rather than from the table, because a table entry would
    // also make keyForKeyval return them.
    if (key == Key::Escape)
        return GDK_KEY_Escape;
    if (key == Key::Alt)
        return GDK_KEY_Alt_L;
    // The first entry wins where several keyvals share a key, so the table's order matters:
    // Key::Return gives GDK_KEY_Return, not GDK_KEY_KP_Enter.
    for (const auto& [value, named] : keys)
        if (named == key)
            return value;
    return 0;
}

} // namespace kelvar
