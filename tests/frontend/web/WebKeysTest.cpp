// The page's key codes and web keys.
#include "frontend/web/WebKeys.h"
#include "platform/TranslatedUiModel.h"
#include "platform/text/Language.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace kelvar {
namespace {

// Checks how a key press on the page becomes a command and how a command's key is shown.
// keyForCode reads the browser's code for a key, and webShortcut moves an accelerator which
// browserKeeps claims to a chord that reaches the page. commandForChord goes back from such a
// chord to the command, and webChord and desktopChord translate between the two keyboards' chords.
// shortcutText and parseShortcut write and read the form shown in menus, while chordName gives the
// form that page.js builds from a key event.
constexpr ModifierKeys Ctrl = ModifierKeys::Control, Alt = ModifierKeys::Alt, Shift = ModifierKeys::Shift;

TEST(WebKeys, CodesOfEveryRunAndNamedKey)
{
    // Runs of keys are tested at both ends, such as KeyA and KeyZ. Several codes may give one key,
    // as Enter and NumpadEnter do, and Equal stands for Plus because the code names the key and
    // not the character typed.
    const struct {
        const char* code;
        Key key;
    } cases[] = {
        {"KeyA", Key::A},
        {"KeyZ", Key::Z},
        {"Digit0", Key::Digit0},
        {"Digit9", Key::Digit9},
        {"Numpad0", Key::NumPad0},
        {"Numpad9", Key::NumPad9},
        {"NumpadAdd", Key::Add},
        {"NumpadSubtract", Key::Subtract},
        {"Equal", Key::Plus},
        {"Minus", Key::Minus},
        {"NumpadMultiply", Key::Multiply},
        {"F1", Key::F1},
        {"F12", Key::F12},
        {"ArrowLeft", Key::Left},
        {"ArrowDown", Key::Down},
        {"PageUp", Key::PageUp},
        {"PageDown", Key::PageDown},
        {"Enter", Key::Return},
        {"NumpadEnter", Key::Return},
        {"Escape", Key::Escape},
        {"Space", Key::Space},
        {"ContextMenu", Key::Apps},
        {"ShiftRight", Key::Shift},
        {"ControlLeft", Key::Control},
        {"AltLeft", Key::Alt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyForCode(c.code), c.key) << c.code;
}

TEST(WebKeys, CodesWithoutAKelvarKey)
{
    // Near misses: a run's name without its member, one past either end (F0, F13), trailing
    // characters, the wrong case, and typed characters in place of codes.
    for (const char* code : {"", "F", "F0", "F13", "F1x", "Key", "Keya", "KeyAA", "Digit", "Digit10",
                             "Numpad", "NumpadDecimal", "Backquote", "Tab", "a", "5"})
        EXPECT_EQ(keyForCode(code), std::nullopt) << code;
}

TEST(WebKeys, ChordsTheBrowserKeeps)
{
    // The match is exact in its modifiers and key: Alt+1 to Alt+9 are kept, but Alt+0, Alt+Shift+1
    // and Alt with the number pad's 1 are not.
    const struct {
        WebShortcut chord;
        bool kept;
    } cases[] = {
        {{Key::N, Ctrl}, true},         {{Key::T, Ctrl}, true},
        {{Key::W, Ctrl}, true},         {{Key::P, Ctrl}, true},
        {{Key::N, Ctrl | Shift}, true}, {{Key::Digit1, Alt}, true},
        {{Key::Digit9, Alt}, true},     {{Key::O, Ctrl}, false},
        {{Key::S, Ctrl}, false},        {{Key::F5, ModifierKeys::None}, false},
        {{Key::Digit0, Alt}, false},    {{Key::Digit1, Alt | Shift}, false},
        {{Key::N, Alt}, false},         {{Key::N, Ctrl | Alt}, false},
        {{Key::NumPad1, Alt}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(browserKeeps(c.chord), c.kept) << shortcutText(c.chord);
}

TEST(WebKeys, TheBrowsersZoomChordsAreLeftToIt)
{
    for (const Key key : {Key::Plus, Key::Minus, Key::Add, Key::Subtract, Key::Digit0, Key::NumPad0}) {
        EXPECT_TRUE(browserZooms({key, Ctrl})) << shortcutText({key, Ctrl});
        EXPECT_FALSE(browserZooms({key, ModifierKeys::None})) << shortcutText({key, ModifierKeys::None});
        EXPECT_FALSE(browserZooms({key, Ctrl | Alt})) << shortcutText({key, Ctrl | Alt});
    }
    // Shift may be added to Ctrl here, since on many keyboards a plus is typed with it, whereas
    // Alt in the loop above rules the zoom out.
    EXPECT_TRUE(browserZooms({Key::Plus, Ctrl | Shift}));
    EXPECT_FALSE(browserZooms({Key::Digit1, Ctrl}));
    EXPECT_EQ(shortcutText({Key::Plus, Ctrl}), "Ctrl+Plus");
}

TEST(WebKeys, KeptShortcutsMoveToAltAndOthersStay)
{
    // Ctrl gives way to Alt, and a Shift already there stays. Alt+3 is itself kept by the browser,
    // so it gains Shift. Ctrl+P gets Alt+Shift and not Alt alone, which would clash with a menu
    // whose mnemonic is p, as the French texts have.
    EXPECT_EQ(webShortcut({Key::N, Ctrl, IDM_NEW}), (WebShortcut{Key::N, Alt}));
    EXPECT_EQ(webShortcut({Key::N, Ctrl | Shift, IDM_NEW}), (WebShortcut{Key::N, Alt | Shift}));
    EXPECT_EQ(webShortcut({Key::Digit3, Alt, IDM_NEW}), (WebShortcut{Key::Digit3, Alt | Shift}));
    EXPECT_EQ(webShortcut({Key::P, Ctrl, IDM_PRINT}), (WebShortcut{Key::P, Alt | Shift}));
    EXPECT_EQ(webShortcut({Key::O, Ctrl, IDM_OPEN}), (WebShortcut{Key::O, Ctrl}));
    EXPECT_EQ(webShortcut({Key::F5, ModifierKeys::None, IDM_TRACK_MOUSE}),
              (WebShortcut{Key::F5, ModifierKeys::None}));
}

// Every command of the accelerator table has a web key that reaches the page, which gives that
// command and no other, and which the menus' mnemonics (Alt with a menu's letter) do not take.
TEST(WebKeys, EveryAcceleratorOfTheModelHasAWebKeyOfItsOwn)
{
    const ui::Model& model = ui::model();
    // The empty name stands for the untranslated English texts, whose mnemonics have to be checked
    // as well.
    std::vector<std::string_view> languages{""};
    languages.insert(languages.end(), builtInLanguages().begin(), builtInLanguages().end());
    std::set<std::string> names;
    for (const ui::Accelerator& accelerator : model.accelerators) {
        const WebShortcut chord = webShortcut(accelerator);
        // The zoom's keys are the browser's own zoom on the page.
        if (browserZooms(chord)) {
            // A zoom chord must give no command, or the page would take it from the browser. It
            // also skips the checks below, which are for keys the page handles.
            EXPECT_EQ(commandForChord(model.accelerators, chord), std::nullopt) << shortcutText(chord);
            continue;
        }
        EXPECT_FALSE(browserKeeps(chord)) << shortcutText(chord);
        EXPECT_EQ(commandForChord(model.accelerators, chord), accelerator.command) << shortcutText(chord);
        // insert reports false for a name already in the set, so two accelerators that end up on
        // one chord fail here.
        EXPECT_TRUE(names.insert(chordName(chord)).second) << chordName(chord);
        for (const std::string_view language : languages) {
            const ui::TranslatedModel translated(model, catalogOf(language));
            // Both sides count from A: Key::N is 13 places on, and so is the mnemonic 'n'. Only
            // Alt alone opens a menu, so a chord with Shift added passes whatever its letter.
            for (const ui::MenuItem& menu : translated.model().webMenuBar)
                EXPECT_FALSE(chord.modifiers == Alt &&
                             keyOffset(chord.key, Key::A) == static_cast<int>(menu.mnemonic) - 'a')
                    << shortcutText(chord) << " opens a menu in '" << language << "'";
        }
    }
    // New has moved to Alt+N, so its desktop chord must no longer find it.
    EXPECT_EQ(commandForChord(model.accelerators, {Key::N, Ctrl}), std::nullopt);
    EXPECT_EQ(commandForChord(model.accelerators, {Key::Q, ModifierKeys::None}), std::nullopt);
}

TEST(WebKeys, ShortcutTextsOfTheMenusReadBack)
{
    // The refused texts lack a key, name an unknown modifier, have more than one letter for the
    // key, or leave the modifier before the plus empty.
    const struct {
        const char* text;
        std::optional<WebShortcut> chord;
    } cases[] = {
        {"Ctrl+N", WebShortcut{Key::N, Ctrl}},
        {"Alt+1", WebShortcut{Key::Digit1, Alt}},
        {"F7", WebShortcut{Key::F7, ModifierKeys::None}},
        {"Ctrl+Shift+Z", WebShortcut{Key::Z, Ctrl | Shift}},
        {"", std::nullopt},
        {"Ctrl+", std::nullopt},
        {"Hyper+N", std::nullopt},
        {"Ctrl+NN", std::nullopt},
        {"+N", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseShortcut(c.text), c.chord) << c.text;
    // Every chord a menu of the model shows reads back, so the menus can show its web key.
    const auto check = [](const auto& self, std::span<const ui::MenuItem> items) -> void {
        for (const ui::MenuItem& item : items) {
            // Items without a shortcut are skipped, as an empty text reads back as nullopt.
            if (!item.shortcut.empty())
                EXPECT_TRUE(parseShortcut(item.shortcut)) << item.shortcut;
            self(self, item.items);
        }
    };
    check(check, ui::model().webMenuBar);
}

// The marks' Alt+digit, which the browser keeps, is pressed with Shift and stands for the desktop's.
TEST(WebKeys, AltDigitsThroughShift)
{
    // Starts at 1 because the browser leaves Alt+0 alone, which therefore stays unchanged below.
    for (int digit = 1; digit < 10; ++digit) {
        const WebShortcut desktop{keyAfter(Key::Digit0, digit), Alt};
        EXPECT_EQ(webChord(desktop), (WebShortcut{desktop.key, Alt | Shift}));
        EXPECT_EQ(desktopChord(webChord(desktop)), desktop);
    }
    EXPECT_EQ(webChord({Key::Digit0, Alt}), (WebShortcut{Key::Digit0, Alt}));
    // Shift is taken away only from Alt+Shift with a digit of the main row. Ctrl+Shift+Z and the
    // number pad's keys keep theirs, or they would turn into other chords.
    EXPECT_EQ(desktopChord({Key::Z, Ctrl | Shift}), (WebShortcut{Key::Z, Ctrl | Shift}));
    EXPECT_EQ(desktopChord({Key::NumPad1, Alt | Shift}), (WebShortcut{Key::NumPad1, Alt | Shift}));
}

TEST(WebKeys, TextsAndChordNames)
{
    EXPECT_EQ(shortcutText({Key::N, Alt}), "Alt+N");
    EXPECT_EQ(shortcutText({Key::O, Ctrl}), "Ctrl+O");
    EXPECT_EQ(shortcutText({Key::F5, ModifierKeys::None}), "F5");
    // The menu text shows the digit alone, while the chord name further down has the key's code,
    // Digit2, and small letters for the modifiers.
    EXPECT_EQ(shortcutText({Key::Digit1, Alt | Shift}), "Alt+Shift+1");
    // As page.js names a KeyboardEvent: modifiers in this order, then its code.
    EXPECT_EQ(chordName({Key::N, Alt}), "alt+KeyN");
    EXPECT_EQ(chordName({Key::S, Ctrl | Alt | Shift}), "ctrl+alt+shift+KeyS");
    EXPECT_EQ(chordName({Key::F6, ModifierKeys::None}), "F6");
    EXPECT_EQ(chordName({Key::Digit2, Alt | Shift}), "alt+shift+Digit2");
}

} // namespace
} // namespace kelvar
