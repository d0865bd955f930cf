// Each text once, in the script's order.
#include "CatalogTemplate.h"

#include <set>
#include <vector>

namespace kelvar {

namespace {

// Quotes a text for a catalog line. A tab turns into \t, and a quote or backslash gets a backslash
// before it, so a"b becomes "a\"b". Other bytes, UTF-8 included, pass unchanged.
std::string poString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + '"';
}

// The set decides whether a text is new and the vector keeps the order of first appearance, which
// the set alone would lose.
class Entries {
public:
    void add(std::string_view text, std::string_view context = {})
    {
        // In a catalog the empty msgid belongs to the header, so separators and controls without
        // text must not make an entry.
        if (text.empty())
            return;
        // The context is part of the key, so one text may stand once plain and once as a "key".
        // The separator is written even without a context.
        const std::string key = std::string(context) + '\x04' + std::string(text);
        if (seen_.insert(key).second)
            order_.push_back(key);
    }

    std::string write(std::string_view scriptName) const
    {
        std::string out;
        for (const std::string& key : order_) {
            // The first separator is the one add wrote; at position 0 there is no context.
            const std::size_t split = key.find('\x04');
            // The file alone, so that a line added above moves no entry.
            out += "#: " + std::string(scriptName) + "\n";
            if (split > 0)
                out += "msgctxt " + poString(key.substr(0, split)) + "\n";
            out += "msgid " + poString(key.substr(split + 1)) + "\nmsgstr \"\"\n\n";
        }
        return out;
    }

private:
    std::set<std::string> seen_;
    std::vector<std::string> order_;
};

void addMenu(Entries& entries, const std::vector<ScriptMenuItem>& items)
{
    for (const ScriptMenuItem& item : items) {
        const std::size_t tab = item.text.find('\t');
        // Without a tab the position is npos and the whole text is taken.
        entries.add(std::string_view(item.text).substr(0, tab));
        if (tab != std::string::npos) {
            // "Ctrl+Shift+Z": every part before the key is a modifier's name.
            std::string_view shortcut = std::string_view(item.text).substr(tab + 1);
            // The last part is the key itself and is left out. "Ctrl++" gives "Ctrl", then the
            // remaining "+" ends the loop because nothing follows it.
            for (std::size_t plus = shortcut.find('+');
                 plus != std::string_view::npos && plus + 1 < shortcut.size(); plus = shortcut.find('+')) {
                entries.add(shortcut.substr(0, plus), "key");
                shortcut.remove_prefix(plus + 1);
            }
        }
        addMenu(entries, item.items);
    }
}

} // namespace

// Menu texts come first, then strings, then dialogs, and a repeated text keeps its first place.
std::string catalogTemplate(const ResourceScript& script, std::string_view scriptName)
{
    Entries entries;
    addMenu(entries, script.menu);
    for (const auto& [id, text] : script.strings)
        entries.add(text);
    for (const auto& [id, dialog] : script.dialogs) {
        entries.add(dialog.caption);
        for (const ScriptControl& control : dialog.controls)
            entries.add(control.text);
    }
    return entries.write(scriptName);
}

} // namespace kelvar
