// One writer per part of the model; Win32's names end here, turned into kinds, roles and keys.
#include "UiModelSource.h"

#include "platform/text/MnemonicText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace kelvar {

namespace {

[[noreturn]] void fail(int line, const std::string& what)
{
    throw ScriptError("line " + std::to_string(line) + ": " + what);
}

// A C++ string literal; octal escapes, which never run on into the next character.
std::string literal(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        // The unsigned copy matters where char is signed: a byte from 0x80 up would otherwise be
        // negative and its shifts would give wrong digits.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            // Three digits are written even for small values, since an octal escape ends after at
            // most three and a digit that follows in the text stays separate. Byte 0xE9 is 233,
            // which gives 3, 5 and 1, so \351.
            const char digits[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                                   static_cast<char>('0' + ((byte >> 3) & 7)),
                                   static_cast<char>('0' + (byte & 7))};
            // The array has no terminating zero, so its size has to be passed along.
            out.append(digits, sizeof digits);
        } else {
            out += c;
        }
    }
    return out + '"';
}

// Gives a char32_t initializer. Zero and whatever lies outside printable ASCII become plain
// numbers, so U+00E9 is written as 233 and the generated file stays ASCII; a quote or backslash is
// escaped.
std::string character(char32_t c)
{
    if (c == 0)
        return "0";
    if (c == '\'' || c == '\\')
        return std::string("U'\\") + static_cast<char>(c) + "'";
    if (c < 0x20 || c >= 0x7F)
        return std::to_string(static_cast<std::uint32_t>(c));
    return std::string("U'") + static_cast<char>(c) + "'";
}

std::string number(double value)
{
    std::ostringstream out;
    out << value;
    const std::string text = out.str();
    // A whole number prints without a point, so ".0" is added to keep the literal floating: 10
    // becomes 10.0, while 12.5 stays as it is.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

// Virtual-key names of the resource language and the keys they stand for; letters and digits
// stand for themselves.
const std::array<std::pair<std::string_view, std::string_view>, 27> virtualKeys{{
    {"VK_RETURN", "Return"},
    {"VK_ESCAPE", "Escape"},
    {"VK_SPACE", "Space"},
    {"VK_APPS", "Apps"},
    {"VK_PRIOR", "PageUp"},
    {"VK_NEXT", "PageDown"},
    {"VK_LEFT", "Left"},
    {"VK_UP", "Up"},
    {"VK_RIGHT", "Right"},
    {"VK_DOWN", "Down"},
    {"VK_MULTIPLY", "Multiply"},
    {"VK_ADD", "Add"},
    {"VK_SUBTRACT", "Subtract"},
    {"VK_OEM_PLUS", "Plus"},
    {"VK_OEM_MINUS", "Minus"},
    {"VK_F1", "F1"},
    {"VK_F2", "F2"},
    {"VK_F3", "F3"},
    {"VK_F4", "F4"},
    {"VK_F5", "F5"},
    {"VK_F6", "F6"},
    {"VK_F7", "F7"},
    {"VK_F8", "F8"},
    {"VK_F9", "F9"},
    {"VK_F10", "F10"},
    {"VK_F11", "F11"},
    {"VK_F12", "F12"},
}};

// Turns the script's key into an enumerator of Key. Single characters are settled first, then the
// number pad, then the table; what matches none of them, a lowercase letter included, ends in
// fail.
std::string keyName(const ScriptAccelerator& accelerator)
{
    if (!accelerator.virtualKey)
        fail(accelerator.line, "accelerator " + accelerator.key + " is not a VIRTKEY");
    const std::string& key = accelerator.key;
    if (key.size() == 1 && std::isupper(static_cast<unsigned char>(key[0])))
        return key;
    // An enumerator cannot begin with a digit, so the key "5" has to become Digit5.
    static constexpr std::array<std::string_view, 10> digits{
        "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9"};
    static constexpr std::array<std::string_view, 10> keypad{"NumPad0", "NumPad1", "NumPad2", "NumPad3",
                                                             "NumPad4", "NumPad5", "NumPad6", "NumPad7",
                                                             "NumPad8", "NumPad9"};
    if (key.size() == 1 && std::isdigit(static_cast<unsigned char>(key[0])))
        return std::string(digits[static_cast<std::size_t>(key[0] - '0')]);
    // The prefix is nine characters long, so a size of exactly 10 leaves one digit at index 9;
    // VK_NUMPAD7 gives NumPad7.
    if (key.starts_with("VK_NUMPAD") && key.size() == 10 && std::isdigit(static_cast<unsigned char>(key[9])))
        return std::string(keypad[static_cast<std::size_t>(key[9] - '0')]);
    for (const auto& [name, kelvar] : virtualKeys)
        if (name == key)
            return std::string(kelvar);
    fail(accelerator.line, "accelerator key " + key + " is not one the model knows");
}

std::string modifiers(bool shift, bool control, bool alt)
{
    // The names are gathered before joining so that the bar stands only between two of them: shift
    // and control give "ModifierKeys::Shift | ModifierKeys::Control".
    std::vector<std::string> held;
    if (shift)
        held.emplace_back("ModifierKeys::Shift");
    if (control)
        held.emplace_back("ModifierKeys::Control");
    if (alt)
        held.emplace_back("ModifierKeys::Alt");
    if (held.empty())
        return "ModifierKeys::None";
    std::string out = held[0];
    for (std::size_t i = 1; i < held.size(); ++i)
        out += " | " + held[i];
    return out;
}

// Builds the generated file in one pass. The member functions append finished arrays to out_ and
// hand back the names by which later arrays and the final table refer to them. As out_ is not
// cleared, a Writer serves for a single call of source().
class Writer {
public:
    explicit Writer(const ResourceScript& script) : script_(script) {}

    std::string source()
    {
        // The menus and dialogs are written before the accelerators are begun, because each of
        // these calls puts complete declarations into out_ and must not run while another array is
        // open.
        const std::string menuBar = menu(script_.menu, "menuBar", false);
        // Without web items both menus would be the same, so the table then names the one array
        // twice.
        const std::string webMenuBar =
            hasWebItems(script_.menu) ? menu(script_.menu, "webMenuBar", true) : menuBar;
        const std::string dialogList = dialogs();
        out_ << "constexpr Accelerator accelerators[] = {\n";
        for (const ScriptAccelerator& a : script_.accelerators)
            out_ << "    {Key::" << keyName(a) << ", " << modifiers(a.shift, a.control, a.alt) << ", "
                 << a.command << "},\n";
        out_ << "};\n\nconstexpr StringEntry strings[] = {\n";
        // The map iterates by key, so the entries come out in ascending id order.
        for (const auto& [id, text] : script_.strings)
            out_ << "    {" << id << ", " << literal(text) << "},\n";
        out_ << "};\n\n";
        // The surrounding text goes into a second stream because the table needs the array names,
        // which are known only after out_ has been filled.
        std::ostringstream file;
        file << "// Generated by kelvar-ui-model from resources/Kelvar.rc and resources/ResourceIds.h; edit "
                "those.\n"
                "#include \"platform/UiModel.h\"\n\n"
                "namespace kelvar::ui {\n\nnamespace {\n\n"
             << out_.str() << "} // namespace\n\nconst Model& model()\n{\n    static const Model table{"
             << menuBar << ", " << webMenuBar << ", accelerators, strings, " << dialogList
             << "};\n    return table;\n}\n\n} // namespace kelvar::ui\n";
        return file.str();
    }

private:
    static bool hasWebItems(const std::vector<ScriptMenuItem>& items)
    {
        return std::any_of(items.begin(), items.end(), [](const ScriptMenuItem& item) {
            return item.webOnly || hasWebItems(item.items);
        });
    }

    // Writes the items' array, submenus first, and returns its name. The page's items only for the
    // page's menus.
    std::string menu(const std::vector<ScriptMenuItem>& items, const std::string& name, bool web)
    {
        const auto shown = [web](const ScriptMenuItem& item) { return web || !item.webOnly; };
        // Runs parallel to items: the name of the submenu's array, or empty where the item is no
        // popup or is not shown.
        std::vector<std::string> submenus(items.size());
        // Submenus come first because the generated code must declare an array before naming it,
        // and because the recursion writes to the same stream. The index is the position in the
        // full list, hidden items counted, so the third item of menuBar gets menuBar_2.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].isPopup() && shown(items[i]))
                submenus[i] = menu(items[i].items, name + "_" + std::to_string(i), web);
        out_ << "constexpr MenuItem " << name << "[] = {\n";
        for (std::size_t i = 0; i < items.size(); ++i) {
            const ScriptMenuItem& item = items[i];
            if (!shown(item))
                continue;
            // The tab parts caption from shortcut: "&New ...\tCtrl+N" gives "&New ..." and
            // "Ctrl+N". With no tab, find returns npos, and substr then takes the whole text.
            const std::size_t tab = item.text.find('\t');
            const std::string_view text = std::string_view(item.text).substr(0, tab);
            const std::string_view shortcut =
                tab == std::string::npos ? std::string_view() : std::string_view(item.text).substr(tab + 1);
            out_ << "    {ItemKind::" << kind(item) << ", " << literal(text) << ", "
                 << character(readMnemonics(text).mnemonic()) << ", " << literal(shortcut) << ", " << item.id
                 << ", " << (submenus[i].empty() ? "{}" : submenus[i]) << "},\n";
        }
        out_ << "};\n\n";
        return name;
    }

    // The order of the tests decides: a popup is a Popup whatever its note says.
    static std::string kind(const ScriptMenuItem& item)
    {
        if (item.isSeparator())
            return "Separator";
        if (item.isPopup())
            return "Popup";
        if (item.note == "check")
            return "Check";
        if (item.note == "radio")
            return "Radio";
        // A note that merely starts with one of the two words, such as "checked", is taken for a
        // misspelt mark and stops the run. Other notes are ordinary remarks and leave the item a
        // Command.
        if (!item.note.empty() && (item.note.starts_with("check") || item.note.starts_with("radio")))
            fail(item.line, "the note \"" + item.note + "\" is not \"check\" or \"radio\"");
        return "Command";
    }

    std::string dialogs()
    {
        // The entries wait here because controls() writes its own array to out_ for each dialog;
        // the list of dialogs can be opened only after the last of them.
        std::vector<std::string> entries;
        for (const auto& [id, dialog] : script_.dialogs) {
            const std::string name = "dialog" + std::to_string(id);
            const int columns = controls(dialog, name + "Controls");
            entries.push_back("    {" + std::to_string(id) + ", " + literal(dialog.caption) + ", " + name +
                              "Controls, " + std::to_string(columns) + "},\n");
        }
        out_ << "constexpr Dialog dialogs[] = {\n";
        for (const std::string& entry : entries)
            out_ << entry;
        out_ << "};\n\n";
        return "dialogs";
    }

    // Push buttons are told by the absence of both check box styles. controls() leaves them out of
    // the grid, and role() uses the same test, so the role "Button" and this answer agree.
    static bool isPushButton(const ScriptControl& c)
    {
        return c.className == "Button" && !c.hasStyle("BS_AUTOCHECKBOX") && !c.hasStyle("BS_CHECKBOX");
    }

    static std::string role(const ScriptControl& c)
    {
        if (c.className == "msctls_trackbar32")
            return "Trackbar";
        if (c.className == "msctls_progress32")
            return "ProgressBar";
        if (c.className == "RichEdit")
            return "RichText";
        if (c.className == "Edit")
            return "TextEntry";
        if (c.className == "Button")
            return isPushButton(c) ? "Button" : "CheckBox";
        if (c.className == "Static")
            return c.imageId ? "Picture" : "Label";
        fail(c.line, "a control of class " + c.className + " has no role in the model");
    }

    // Rows by the controls' top edges, top to bottom; in a row, columns left to right. Returns
    // the number of columns.
    int controls(const ScriptDialog& dialog, const std::string& name)
    {
        // The set sorts the distinct top edges, and a position in it is a row number: with tops 7,
        // 24 and 40, a control at 24 is in row 1. Edges must be equal to share a row; one unit of
        // difference makes another row.
        std::set<int> tops;
        std::map<int, int> rowLength; // by top edge
        for (const ScriptControl& c : dialog.controls)
            if (!isPushButton(c)) {
                tops.insert(c.y);
                ++rowLength[c.y];
            }
        // Starts at 1 so that a dialog with nothing but push buttons still reports a column.
        int columns = 1;
        for (const auto& [top, length] : rowLength)
            columns = std::max(columns, length);
        // Push buttons are included here, unlike in the rows above.
        std::set<std::int32_t> ids;
        for (const ScriptControl& c : dialog.controls)
            ids.insert(c.id);
        out_ << "constexpr DialogControl " << name << "[] = {\n";
        for (const ScriptControl& c : dialog.controls) {
            const std::string r = role(c);
            const bool button = r == "Button";
            // Push buttons get row 0, column 0 and span 1 as filler, since their top edge may not
            // be in the set. For the others the search succeeds, as their edges were inserted
            // above.
            const int row = button ? 0 : static_cast<int>(std::distance(tops.begin(), tops.find(c.y)));
            int column = 0;
            // The column is the count of grid controls in the same row that begin further left: x
            // of 7, 60 and 120 give 0, 1 and 2.
            for (const ScriptControl& other : dialog.controls)
                column += !button && !isPushButton(other) && other.y == c.y && other.x < c.x;
            // A control alone in its row stretches over the full grid; in a three-column dialog it
            // spans 3, while two controls sharing a row span 1 each.
            const int span = !button && rowLength[c.y] == 1 ? columns : 1;
            // A trackbar is tied to its value label by id alone: if the trackbar is 1010 and the
            // dialog has a control 1011, that one is named; otherwise -1 is written.
            const bool hasValueLabel = r == "Trackbar" && ids.contains(c.id + 1);
            // Dialog units are a quarter of the average character width across and an eighth of
            // the character height down, so a control of 50 by 14 is written as 12.5 by 1.75
            // characters. The divisors are floating so that the fractions survive.
            out_ << "    {ControlRole::" << r << ", " << c.id << ", " << literal(c.text) << ", "
                 << (c.imageId ? *c.imageId : 0) << ", " << row << ", " << column << ", " << span << ", "
                 << (c.isDefault ? "true" : "false") << ", " << (c.hasStyle("SS_CENTER") ? "true" : "false")
                 << ", " << (c.hasStyle("WS_EX_CLIENTEDGE") ? "true" : "false") << ", "
                 << (c.hasStyle("TBS_AUTOTICKS") ? "true" : "false") << ", "
                 << (hasValueLabel ? c.id + 1 : -1) << ", " << number(c.width / 4.0) << ", "
                 << number(c.height / 8.0) << "},\n";
        }
        out_ << "};\n\n";
        return columns;
    }

    // Held by reference, so the script must outlive the Writer.
    const ResourceScript& script_;
    std::ostringstream out_;
};

} // namespace

// A ScriptError passes through to the caller. Since main opens the output only after this has
// returned, a script that fails leaves an existing output file as it was.
std::string uiModelSource(const ResourceScript& script)
{
    return Writer(script).source();
}

} // namespace kelvar
