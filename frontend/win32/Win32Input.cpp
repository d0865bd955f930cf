// One table of the keys without a run of codes; the digits, letters, keypad digits and function
// keys go by their runs.
#include "frontend/win32/Win32Input.h"

#include <array>
#include <utility>

namespace kelvar {

namespace {

// Both lookups scan this table, one by code and one by key. No code or key occurs twice, so the
// two directions are inverses. The keypad's plus and minus stay apart from the main keyboard's, as
// Add and Subtract against Plus and Minus.
constexpr std::array<std::pair<int, Key>, 18> namedKeys{{
    {VK_RETURN, Key::Return},
    {VK_ESCAPE, Key::Escape},
    {VK_SPACE, Key::Space},
    {VK_SHIFT, Key::Shift},
    {VK_CONTROL, Key::Control},
    {VK_MENU, Key::Alt},
    {VK_APPS, Key::Apps},
    {VK_PRIOR, Key::PageUp},
    {VK_NEXT, Key::PageDown},
    {VK_LEFT, Key::Left},
    {VK_UP, Key::Up},
    {VK_RIGHT, Key::Right},
    {VK_DOWN, Key::Down},
    {VK_MULTIPLY, Key::Multiply},
    {VK_ADD, Key::Add},
    {VK_SUBTRACT, Key::Subtract},
    {VK_OEM_PLUS, Key::Plus},
    {VK_OEM_MINUS, Key::Minus},
}};

// A run pairs length consecutive codes with as many consecutive keys, so it holds only while Key
// lists them in the same order as the codes.
struct KeyRun {
    int firstCode;
    Key firstKey;
    int length;
};
constexpr std::array<KeyRun, 4> keyRuns{{
    {'0', Key::Digit0, 10},
    {'A', Key::A, 26},
    {VK_NUMPAD0, Key::NumPad0, 10},
    {VK_F1, Key::F1, 12},
}};

} // namespace

Key keyOfVirtualKey(WPARAM code)
{
    const int value = static_cast<int>(code);
    // For 'C', 67 lies in the run from 'A', 65, and offset 2 gives the key two after Key::A.
    for (const KeyRun& run : keyRuns)
        if (value >= run.firstCode && value < run.firstCode + run.length)
            return keyAfter(run.firstKey, value - run.firstCode);
    for (const auto& [vk, key] : namedKeys)
        if (vk == value)
            return key;
    return Key::None;
}

int virtualKeyOf(Key key)
{
    for (const KeyRun& run : keyRuns) {
        const int offset = keyOffset(key, run.firstKey);
        // The offset is negative for a key before the run and at least length for one past it;
        // both go on to the next run.
        if (offset >= 0 && offset < run.length)
            return run.firstCode + offset;
    }
    for (const auto& [vk, named] : namedKeys)
        if (named == key)
            return vk;
    return 0;
}

ModifierKeys modifiersOfMouseKeys(WPARAM keys)
{
    return (keys & MK_SHIFT ? ModifierKeys::Shift : ModifierKeys::None) |
           (keys & MK_CONTROL ? ModifierKeys::Control : ModifierKeys::None);
}

MenuHighlight menuHighlightOf(WPARAM selection)
{
    // The closed value is tested first because 0xFFFF has the MF_POPUP bit set too and would
    // otherwise pass for a popup.
    const UINT flags = HIWORD(selection);
    if (flags == 0xFFFF)
        return {MenuHighlight::Closed, 0};
    if (flags & MF_POPUP)
        return {MenuHighlight::Popup, 0};
    // A separator has no command; neither has any help line.
    return {MenuHighlight::Command, static_cast<CommandId>(flags & MF_SEPARATOR ? 0 : LOWORD(selection))};
}

} // namespace kelvar
