// Key codes by their DOM names, and the browser's kept chords.
#include "frontend/web/WebKeys.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace kelvar {

namespace {

// Turns browser key codes into Key values, and moves the desktop's shortcuts onto chords that a
// browser lets a page have. A key press goes through keyForCode, and commandForChord then compares
// the chord with each accelerator after webChord has moved it. Chords the browser keeps change on
// the way, and zoom chords give no command. One naming routine, names, serves menu texts, the
// page's chord names and the parsing of shortcut texts, so these agree on what a key is called.
// Everything here works on constant tables and keeps no state.
struct NamedKey {
    std::string_view code;
    Key key;
};

// Where two codes share a key, the row order matters: names takes the first, so Return is written
// "Enter", not "NumpadEnter". The size must match the rows, as a spare row would have an empty
// code and make keyForCode accept an empty text.
constexpr std::array<NamedKey, 21> NamedKeys{{
    {"Enter", Key::Return},        {"NumpadEnter", Key::Return},   {"Escape", Key::Escape},
    {"Space", Key::Space},         {"ShiftLeft", Key::Shift},      {"ShiftRight", Key::Shift},
    {"ControlLeft", Key::Control}, {"ControlRight", Key::Control}, {"AltLeft", Key::Alt},
    {"AltRight", Key::Alt},        {"ContextMenu", Key::Apps},     {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},   {"ArrowLeft", Key::Left},       {"ArrowUp", Key::Up},
    {"ArrowRight", Key::Right},    {"ArrowDown", Key::Down},       {"NumpadMultiply", Key::Multiply},
    {"NumpadAdd", Key::Add},       {"Equal", Key::Plus},           {"Minus", Key::Minus},
}};

// A run of keys named prefix followed by one character from first on: "Digit" '0' for Digit0..9.
struct KeyRun {
    std::string_view prefix;
    char first;
    char last;
    Key key;
};

// Each run relies on its keys being consecutive from the given one, since keyForCode adds the
// character's distance from first.
constexpr std::array<KeyRun, 3> CharacterRuns{{
    {"Digit", '0', '9', Key::Digit0},
    {"Numpad", '0', '9', Key::NumPad0},
    {"Key", 'A', 'Z', Key::A},
}};

bool isLetter(Key key)
{
    return keyOffset(key, Key::A) >= 0 && keyOffset(key, Key::A) < 26;
}

bool isDigit(Key key)
{
    return keyOffset(key, Key::Digit0) >= 0 && keyOffset(key, Key::Digit0) < 10;
}

// The key's name in KeyboardEvent.code and as a menu shows it.
std::pair<std::string, std::string> names(Key key)
{
    if (isLetter(key)) {
        const std::string letter(1, static_cast<char>('A' + keyOffset(key, Key::A)));
        return {"Key" + letter, letter};
    }
    if (isDigit(key)) {
        const std::string digit(1, static_cast<char>('0' + keyOffset(key, Key::Digit0)));
        return {"Digit" + digit, digit};
    }
    if (keyOffset(key, Key::F1) >= 0 && keyOffset(key, Key::F1) < 12) {
        const std::string name = "F" + std::to_string(keyOffset(key, Key::F1) + 1);
        return {name, name};
    }
    if (keyOffset(key, Key::NumPad0) >= 0 && keyOffset(key, Key::NumPad0) < 10) {
        const std::string digit(1, static_cast<char>('0' + keyOffset(key, Key::NumPad0)));
        return {"Numpad" + digit, "Num " + digit};
    }
    // Plus must be caught before the table, whose row would give "Equal" for the menu as well.
    if (key == Key::Plus)
        return {"Equal", "Plus"};
    for (const NamedKey& named : NamedKeys)
        if (named.key == key)
            return {std::string(named.code), std::string(named.code)};
    return {"", ""};
}

// The modifiers in the order both namings give them, as a menu shows them and as page.js names them.
constexpr std::array<std::tuple<ModifierKeys, std::string_view, std::string_view>, 3> ModifierNames{{
    {ModifierKeys::Control, "Ctrl+", "ctrl+"},
    {ModifierKeys::Alt, "Alt+", "alt+"},
    {ModifierKeys::Shift, "Shift+", "shift+"},
}};

} // namespace

std::optional<Key> keyForCode(std::string_view code)
{
    for (const NamedKey& named : NamedKeys)
        if (named.code == code)
            return named.key;
    if (code == "NumpadSubtract")
        return Key::Subtract;
    // At most two digits follow the F, so stoi can neither fail nor overflow. "F12" gives F1 plus
    // 11; "F0" and "F13" fall through and end as no key.
    if (code.size() >= 2 && code[0] == 'F' &&
        code.find_first_not_of("0123456789", 1) == std::string_view::npos && code.size() <= 3) {
        const int number = std::stoi(std::string(code.substr(1)));
        if (number >= 1 && number <= 12)
            return keyAfter(Key::F1, number - 1);
    }
    // The exact length keeps longer codes out: "KeyC" is the prefix and one character, 'C' - 'A' =
    // 2, hence the second key after A.
    for (const KeyRun& run : CharacterRuns)
        if (code.size() == run.prefix.size() + 1 && code.starts_with(run.prefix) &&
            code.back() >= run.first && code.back() <= run.last)
            return keyAfter(run.key, code.back() - run.first);
    return std::nullopt;
}

bool browserZooms(WebShortcut chord)
{
    // Shift is allowed because + needs it on layouts such as the US one; with Alt held the chord
    // is not a zoom.
    const bool control = chord.modifiers == ModifierKeys::Control ||
                         chord.modifiers == (ModifierKeys::Control | ModifierKeys::Shift);
    return control && (chord.key == Key::Plus || chord.key == Key::Minus || chord.key == Key::Add ||
                       chord.key == Key::Subtract || chord.key == Key::Digit0 || chord.key == Key::NumPad0);
}

bool browserKeeps(WebShortcut chord)
{
    const bool control = holds(chord.modifiers, ModifierKeys::Control);
    const bool alt = holds(chord.modifiers, ModifierKeys::Alt);
    // Shift makes no difference here, so Ctrl+Shift+N is kept too, while Ctrl+Alt+N is not.
    if (control && !alt &&
        (chord.key == Key::N || chord.key == Key::T || chord.key == Key::W || chord.key == Key::P))
        return true;
    // Alt+0 is left to the page, as only 1 to 9 count as tab keys.
    return alt && !control && !holds(chord.modifiers, ModifierKeys::Shift) && isDigit(chord.key) &&
           chord.key != Key::Digit0;
}

// Ctrl+N becomes Alt+N, Ctrl+Shift+N becomes Alt+Shift+N, and Alt+1 becomes Alt+Shift+1. No result
// is itself a kept chord, so a second pass changes nothing.
WebShortcut webChord(WebShortcut desktop)
{
    if (!browserKeeps(desktop))
        return desktop;
    // Alt+P is the French Settings menu's key, so Print takes Shift as well.
    if (isDigit(desktop.key) || desktop.key == Key::P)
        return {desktop.key, ModifierKeys::Alt | ModifierKeys::Shift};
    const bool shift = holds(desktop.modifiers, ModifierKeys::Shift);
    return {desktop.key, shift ? ModifierKeys::Alt | ModifierKeys::Shift : ModifierKeys::Alt};
}

WebShortcut webShortcut(const ui::Accelerator& accelerator)
{
    return webChord({accelerator.key, accelerator.modifiers});
}

WebShortcut desktopChord(WebShortcut pressed)
{
    // Only digits are turned back: Alt+Shift+3 gives Alt+3, but Alt+N stays, and commandForChord
    // finds its command by moving the accelerators instead.
    if (pressed.modifiers == (ModifierKeys::Alt | ModifierKeys::Shift) && isDigit(pressed.key))
        return {pressed.key, ModifierKeys::Alt};
    return pressed;
}

std::optional<WebShortcut> parseShortcut(std::string_view text)
{
    WebShortcut chord;
    // Each turn takes one modifier with its plus sign off the front: "Ctrl+Shift+N" leaves
    // "Shift+N", then "N". A plus sign at the very end is not a separator, so "Ctrl+" stays whole
    // and matches no key.
    for (std::size_t plus; (plus = text.find('+')) != std::string_view::npos && plus + 1 < text.size();
         text.remove_prefix(plus + 1)) {
        const auto named =
            std::find_if(ModifierNames.begin(), ModifierNames.end(), [&](const auto& modifier) {
                return std::get<1>(modifier) == text.substr(0, plus + 1);
            });
        if (named == ModifierNames.end())
            return std::nullopt;
        chord.modifiers = chord.modifiers | std::get<0>(*named);
    }
    // Tries the keys by number up to Z and compares menu names, so the plus key is read as "Plus".
    // Keys without a name give an empty one, which an empty text must not match.
    for (int key = static_cast<int>(Key::None) + 1; key <= static_cast<int>(Key::Z); ++key)
        if (names(static_cast<Key>(key)).second == text && !text.empty()) {
            chord.key = static_cast<Key>(key);
            return chord;
        }
    return std::nullopt;
}

std::optional<CommandId> commandForChord(std::span<const ui::Accelerator> accelerators, WebShortcut chord)
{
    if (browserZooms(chord))
        return std::nullopt;
    // The accelerators hold desktop chords and are moved before the comparison, so a pressed
    // Ctrl+N does not find an accelerator for Ctrl+N but Alt+N does. The first match wins.
    const auto found = std::find_if(accelerators.begin(), accelerators.end(),
                                    [&](const ui::Accelerator& a) { return webShortcut(a) == chord; });
    if (found == accelerators.end())
        return std::nullopt;
    return found->command;
}

std::string shortcutText(WebShortcut chord)
{
    std::string text;
    for (const auto& [modifier, shown, named] : ModifierNames)
        if (holds(chord.modifiers, modifier))
            text += shown;
    return text + names(chord.key).second;
}

// Differs from shortcutText in both parts: lower-case modifiers and the key's code, so the chord
// shown as "Alt+Shift+1" is "alt+shift+Digit1" here.
std::string chordName(WebShortcut chord)
{
    std::string name;
    for (const auto& [modifier, shown, named] : ModifierNames)
        if (holds(chord.modifiers, modifier))
            name += named;
    return name + names(chord.key).first;
}

} // namespace kelvar
