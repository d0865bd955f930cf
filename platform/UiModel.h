// The UI model: the menus, accelerators, strings and dialogs of the resource script, compiled at
// build time into a table that a front end without Windows' resources builds its widgets from. It
// holds what each thing is and says (texts, mnemonics, shortcuts, ids, roles, order, rows), no
// Win32 class, style or dialog unit.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/Menu.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace kelvar::ui {

enum class ItemKind : std::uint8_t {
    Command,
    Check, // shows a check mark that the shell sets
    Radio, // a check mark drawn as one choice of a group
    Separator,
    Popup, // opens the items of a submenu
};

struct MenuItem {
    ItemKind kind = ItemKind::Command;
    // "&New ...": '&' marks the mnemonic (the first marked character counts), "&&" is a plain '&'.
    std::string_view text;
    char32_t mnemonic = 0;           // the mnemonic's character in lower case; 0 without one
    std::string_view shortcut;       // the key shown beside the text, "Ctrl+N"; empty without one
    CommandId command = 0;           // 0 for separators and popups
    std::span<const MenuItem> items; // a popup's
};

struct Accelerator {
    Key key = Key::None;
    ModifierKeys modifiers = ModifierKeys::None;
    CommandId command = 0;
};

struct StringEntry {
    std::uint16_t id = 0;
    std::string_view text;
};

enum class ControlRole : std::uint8_t {
    Label,    // a caption, a trackbar's value, a line of text
    Trackbar, // a slider over whole numbers
    CheckBox,
    ProgressBar,
    Button,    // a push button; the dialog's buttons stand in a row of their own
    RichText,  // a read-only view of a document
    Picture,   // a bitmap
    TextEntry, // one line of text that the user types
};

struct DialogControl {
    ControlRole role = ControlRole::Label;
    ControlId id = -1;         // -1 for controls the program never addresses
    std::string_view text;     // with '&' mnemonics, as in menus
    std::uint16_t picture = 0; // a Picture's bitmap
    // Controls of one row stand side by side, columns left to right; rows go top to bottom,
    // numbered from 0 without gaps. A control alone in its row spans the dialog's columns.
    // Buttons have neither.
    int row = 0;
    int column = 0;
    int columnSpan = 1;
    bool isDefault = false;    // the button that Enter presses
    bool centred = false;      // a label's text centred across the dialog
    bool framed = false;       // a picture or view drawn sunken in a frame
    bool ticks = false;        // a trackbar's tick at every value
    ControlId valueLabel = -1; // a trackbar's label that shows its value
    // The size asked for, in average character widths and line heights of the dialog's font.
    double widthChars = 0;
    double heightLines = 0;
};

struct Dialog {
    DialogId id = 0;
    std::string_view caption;
    std::span<const DialogControl> controls; // in tab order
    int columns = 1;                         // of the widest row
};

struct Model {
    std::span<const MenuItem> menuBar;    // the top-level popups of the desktop programs
    std::span<const MenuItem> webMenuBar; // the page's: with the items that only the page shows
    std::span<const Accelerator> accelerators;
    std::span<const StringEntry> strings; // by ascending id
    std::span<const Dialog> dialogs;

    // The string of that id, or empty.
    std::string_view string(std::uint16_t id) const;
    // The dialog of that id, or null.
    const Dialog* dialog(DialogId id) const;
};

// The table compiled from resources/Kelvar.rc and resources/ResourceIds.h.
const Model& model();

} // namespace kelvar::ui
