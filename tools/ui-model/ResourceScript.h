// The resource script read as data: the menu, the accelerators, the string table and the dialog
// templates, which the UI-model compiler turns into the table the front ends build their widgets
// from, so that the texts, mnemonics and ids have one home. Reads the subset of the resource
// language that Kelvar.rc uses.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar {

struct ScriptMenuItem {
    std::string text;                  // "&New ...\tCtrl+N"; empty for separators
    std::uint16_t id = 0;              // 0 for popups and separators
    std::vector<ScriptMenuItem> items; // a popup's items
    std::string note; // the text of a // comment on the item's line: "check" or "radio" marks its kind
    // Noted "web" (before any other note) and inside #ifdef KELVAR_WEB: the page shows the item,
    // the desktop programs do not.
    bool webOnly = false;
    int line = 0;

    bool isPopup() const { return !items.empty(); }
    bool isSeparator() const { return text.empty() && items.empty(); }
};

struct ScriptAccelerator {
    std::string key; // a letter ("N") or a virtual-key name ("VK_F5")
    std::uint16_t command = 0;
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool virtualKey = false; // VIRTKEY: key names a key, not a character
    int line = 0;
};

struct ScriptControl {
    std::string className;               // "Static", "Button", "msctls_trackbar32", "RichEdit", ...
    std::string text;                    // the caption
    std::optional<std::int32_t> imageId; // a picture control's bitmap, given instead of a caption
    std::int32_t id = -1;
    std::vector<std::string> style;   // the style flags by name
    std::vector<std::string> exStyle; // the extended style flags
    int x = 0, y = 0, width = 0, height = 0;
    bool isDefault = false; // the default push button
    int line = 0;

    bool hasStyle(std::string_view flag) const;
};

struct ScriptDialog {
    std::string caption;
    int width = 0, height = 0;           // dialog units
    std::vector<ScriptControl> controls; // in tab order
};

struct ResourceScript {
    std::vector<ScriptMenuItem> menu; // the top-level popups of the one menu
    std::vector<ScriptAccelerator> accelerators;
    std::map<std::uint16_t, std::string> strings;
    std::map<std::int32_t, ScriptDialog> dialogs;
};

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The ids header's #defines are known to the script. Throws ScriptError, naming the line, when
// the text is not in the subset.
ResourceScript parseResourceScript(std::string_view idsHeader, std::string_view script);

} // namespace kelvar
