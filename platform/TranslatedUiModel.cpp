// Submenus are translated before the items that hold them; deques keep every table in place.
#include "platform/TranslatedUiModel.h"

#include "platform/text/MnemonicText.h"

namespace kelvar::ui {

TranslatedModel::TranslatedModel(const Model& english, const MessageCatalog& catalog) : catalog_(catalog)
{
    model_.menuBar = translateMenu(english.menuBar);
    model_.webMenuBar = translateMenu(english.webMenuBar);
    // Still views english's own table, as accelerators hold no text.
    model_.accelerators = english.accelerators;
    for (const StringEntry& entry : english.strings)
        strings_.push_back({entry.id, catalog.find(entry.text)});
    // Taken only after the loop, since a growing vector may move its entries.
    model_.strings = strings_;
    for (const Dialog& dialog : english.dialogs) {
        std::vector<DialogControl>& controls = controls_.emplace_back();
        for (DialogControl control : dialog.controls) {
            control.text = catalog.find(control.text);
            controls.push_back(control);
        }
        // The controls are complete by now, and later additions to the deque leave this vector
        // where the span points.
        dialogs_.push_back({dialog.id, catalog.find(dialog.caption), controls, dialog.columns});
    }
    model_.dialogs = dialogs_;
}

std::span<const MenuItem> TranslatedModel::translateMenu(std::span<const MenuItem> items)
{
    std::vector<MenuItem> translated;
    for (MenuItem item : items) {
        // The recursion ends at an item without a submenu, whose empty span gives an empty table.
        item.items = translateMenu(item.items);
        item.text = catalog_.find(item.text);
        item.mnemonic = readMnemonics(item.text).mnemonic();
        // The local string dies with this if, so a changed shortcut such as "Strg+N" is viewed in
        // the deque's copy; an unchanged one goes on viewing english's text.
        if (const std::string shortcut = translatedShortcut(item.shortcut, catalog_);
            shortcut != item.shortcut)
            item.shortcut = shortcuts_.emplace_back(shortcut);
        translated.push_back(item);
    }
    return menus_.emplace_back(std::move(translated));
}

} // namespace kelvar::ui
