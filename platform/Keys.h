// Kelvar's own key codes and modifier keys. Each front end maps its window system's keys to these;
// the shell and the compiled UI model know no other.
#pragma once

#include <cstdint>

namespace kelvar {

enum class Key : std::uint8_t {
    None,
    Return,
    Escape,
    Space,
    Shift,
    Control,
    Alt,
    Apps, // the Menu key
    PageUp,
    PageDown,
    Left,
    Up,
    Right,
    Down,
    Digit0, // Digit0 to Digit9 in order: the digits of the main row
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    NumPad0, // NumPad0 to NumPad9 in order: the keypad's digits
    NumPad1,
    NumPad2,
    NumPad3,
    NumPad4,
    NumPad5,
    NumPad6,
    NumPad7,
    NumPad8,
    NumPad9,
    Multiply, // the keypad's *, + and -
    Add,
    Subtract,
    Plus, // the main block's + and - keys (= and - on many layouts)
    Minus,
    F1, // F1 to F12 in order
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A, // A to Z in order: the letter keys
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

// The key offset places after first in one of the ordered runs above: keyAfter(Key::Digit0, 7).
constexpr Key keyAfter(Key first, int offset)
{
    return static_cast<Key>(static_cast<int>(first) + offset);
}
// How many places key lies after first; negative or beyond the run when it is not in it.
constexpr int keyOffset(Key key, Key first)
{
    return static_cast<int>(key) - static_cast<int>(first);
}

// The modifier keys held with a key or a mouse event, as a set.
enum class ModifierKeys : std::uint8_t { None = 0, Shift = 0x01, Control = 0x02, Alt = 0x04 };

constexpr ModifierKeys operator|(ModifierKeys a, ModifierKeys b)
{
    return static_cast<ModifierKeys>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
// Whether every key of keys is held in held.
constexpr bool holds(ModifierKeys held, ModifierKeys keys)
{
    return (static_cast<std::uint8_t>(held) & static_cast<std::uint8_t>(keys)) ==
           static_cast<std::uint8_t>(keys);
}

} // namespace kelvar
