// Menu widgets from the model's items; one binding per widget carries what its signals report.
#include "frontend/gtk/GtkMenus.h"

#include "frontend/gtk/GtkMainWindow.h"
#include "frontend/gtk/KeyMapping.h"
#include "frontend/gtk/MnemonicText.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kelvar {

namespace {

// Whether the items hold the command, in a submenu too.
bool holds(std::span<const ui::MenuItem> items, CommandId command)
{
    // An item without a submenu ends the recursion, since any_of over an empty span is false.
    return std::any_of(items.begin(), items.end(), [command](const ui::MenuItem& item) {
        return item.command == command || holds(item.items, command);
    });
}

GdkModifierType gdkModifiers(ModifierKeys keys)
{
    return static_cast<GdkModifierType>((holds(keys, ModifierKeys::Shift) ? GDK_SHIFT_MASK : 0) |
                                        (holds(keys, ModifierKeys::Control) ? GDK_CONTROL_MASK : 0) |
                                        (holds(keys, ModifierKeys::Alt) ? GDK_MOD1_MASK : 0));
}

// "Ctrl+S" as a key and modifiers.
std::pair<guint, GdkModifierType> parseShortcut(std::string_view text)
{
    guint mods = 0;
    std::size_t plus;
    // Each pass takes the text before the first plus as a modifier. A plus with nothing after it
    // is the key itself: "Ctrl++" gives Ctrl, and the "+" that is left ends the loop.
    while ((plus = text.find('+')) != std::string_view::npos && plus + 1 < text.size()) {
        const std::string_view mod = text.substr(0, plus);
        // A word that is none of the three adds no bit and is dropped.
        mods |= mod == "Ctrl"    ? GDK_CONTROL_MASK
                : mod == "Shift" ? GDK_SHIFT_MASK
                : mod == "Alt"   ? GDK_MOD1_MASK
                                 : 0;
        text.remove_prefix(plus + 1);
    }
    // A single character is lowered because GDK has separate key values for "S" and "s", so
    // "Ctrl+S" becomes the key s with GDK_CONTROL_MASK. Longer text such as "F2" is looked up by
    // GDK's key name.
    const guint key =
        text.size() == 1
            ? gdk_unicode_to_keyval(static_cast<guint32>(std::tolower(static_cast<unsigned char>(text[0]))))
            : gdk_keyval_from_name(std::string(text).c_str());
    return {key, static_cast<GdkModifierType>(mods)};
}

// Without the command that GTK's activation of a check item would bring.
void setActiveQuietly(GtkWidget* widget, bool active)
{
    // A mark may be set for a command whose widget is a plain item, which has nothing to show it.
    if (!GTK_IS_CHECK_MENU_ITEM(widget))
        return;
    auto* const handler = reinterpret_cast<gpointer>(G_CALLBACK(GtkMenus::onActivate));
    // Matched by function alone, since each widget has its own Binding as data. showCheck also
    // runs inside onActivate, so an unblocked change here would enter that handler again.
    g_signal_handlers_block_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, handler, nullptr);
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), active);
    g_signal_handlers_unblock_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, handler, nullptr);
}

} // namespace

void GtkCommandMenu::setItemChecked(CommandId command, bool checked)
{
    // The mark is stored first, as showCheck reads it back from the entry. A command with no
    // widget gets an entry too, and isItemChecked then answers from it.
    items_[command].checked = checked;
    showCheck(command);
}

void GtkCommandMenu::showCheck(CommandId command)
{
    const Item& item = items_[command];
    for (GtkWidget* widget : item.widgets)
        setActiveQuietly(widget, item.checked);
}

void GtkCommandMenu::setItemGrayed(CommandId command, bool grayed)
{
    // The greyed state goes straight to the widgets; Item stores just the check mark.
    for (GtkWidget* widget : items_[command].widgets)
        gtk_widget_set_sensitive(widget, !grayed);
}

bool GtkCommandMenu::isItemChecked(CommandId command) const
{
    // Looked up with find, so that asking about an unknown command gives false and adds no entry.
    const auto found = items_.find(command);
    return found != items_.end() && found->second.checked;
}

void GtkCommandMenu::popUp(Point screen, TrackButton)
{
    // A board that is not realized has no GdkWindow yet. Without one, or before setPopUp, nothing
    // pops up.
    GdkWindow* board = window_ && window_->board() ? gtk_widget_get_window(window_->board()) : nullptr;
    if (!popUp_ || !board)
        return;
    int x = 0, y = 0;
    // GTK wants the rectangle relative to the board's window. With the board's origin at 200,150 a
    // screen point of 260,190 becomes 60,40, and the menu's top left corner goes there.
    gdk_window_get_origin(board, &x, &y);
    const GdkRectangle at{screen.x - x, screen.y - y, 1, 1};
    gtk_menu_popup_at_rect(GTK_MENU(popUp_), board, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
                           nullptr);
}

void GtkCommandMenu::addItem(CommandId command, GtkWidget* item)
{
    // A command gathers one widget per copy of its item, so a Cell command has one in the bar and
    // one in the context menu.
    items_[command].widgets.push_back(item);
}

void GtkCommandMenu::setPopUp(GtkWidget* menu, GtkMainWindow& window)
{
    popUp_ = menu;
    window_ = &window;
}

GtkMenus::~GtkMenus()
{
    // Destroyed here because it is no part of the bar. bindings_ is still alive at this point, and
    // the items' signals point into it.
    if (contextMenu_)
        gtk_widget_destroy(contextMenu_);
    if (accelerators_)
        g_object_unref(accelerators_);
}

void GtkMenus::loadAccelerators()
{
    // Must run before build: with no group, buildMenu and buildItem leave the working keys out. A
    // second call keeps the group that the items already use.
    if (!accelerators_)
        accelerators_ = gtk_accel_group_new();
}

GtkCommandMenu& GtkMenus::menuOf(const ui::MenuItem& popup)
{
    // A popup is known by a command it holds, not by its title, and the first match wins. Popups
    // with none of the three commands share otherMenus_, so their widgets and marks are still
    // kept.
    if (holds(popup.items, IDM_NEW))
        return gameMenu_;
    if (holds(popup.items, IDM_LOCK))
        return cellMenu_;
    if (holds(popup.items, IDM_TRACK_MOUSE))
        return settingsMenu_;
    return otherMenus_;
}

GtkWidget* GtkMenus::build()
{
    GtkWidget* bar = gtk_menu_bar_new();
    for (const ui::MenuItem& popup : model_.menuBar) {
        GtkCommandMenu& menu = menuOf(popup);
        gtk_menu_shell_append(GTK_MENU_SHELL(bar), buildItem(popup, menu, true));
        if (&menu == &cellMenu_ && !contextMenu_) {
            // Built a second time because a GtkMenu can be the submenu of one item only. Both
            // copies register in cellMenu_, so a mark or greying reaches both. Shortcuts are off
            // here, or each key would be added to the group twice.
            contextMenu_ = buildMenu(popup.items, cellMenu_, false);
            g_object_ref_sink(contextMenu_);
            // Showing the main window does not reach this menu, so its items are shown here.
            gtk_widget_show_all(contextMenu_);
            cellMenu_.setPopUp(contextMenu_, window_);
        }
    }
    return bar;
}

GtkWidget* GtkMenus::buildMenu(std::span<const ui::MenuItem> items, GtkCommandMenu& menu, bool withShortcuts)
{
    GtkWidget* shell = gtk_menu_new();
    if (accelerators_ && withShortcuts)
        gtk_menu_set_accel_group(GTK_MENU(shell), accelerators_);
    for (const ui::MenuItem& item : items)
        gtk_menu_shell_append(GTK_MENU_SHELL(shell), buildItem(item, menu, withShortcuts));
    return shell;
}

GtkWidget* GtkMenus::buildItem(const ui::MenuItem& item, GtkCommandMenu& menu, bool withShortcuts)
{
    // A separator gets no binding and no entry in the command menu.
    if (item.kind == ui::ItemKind::Separator)
        return gtk_separator_menu_item_new();
    const std::string label = gtkMnemonic(item.text);
    if (item.kind == ui::ItemKind::Popup) {
        GtkWidget* widget = gtk_menu_item_new_with_mnemonic(label.c_str());
        // The same command menu is passed down, so items of nested popups register with their
        // top-level popup's menu.
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), buildMenu(item.items, menu, withShortcuts));
        bind(widget, menu, {MenuHighlight::Popup, 0});
        return widget;
    }
    const bool checked = item.kind == ui::ItemKind::Check || item.kind == ui::ItemKind::Radio;
    GtkWidget* widget = checked ? gtk_check_menu_item_new_with_mnemonic(label.c_str())
                                : gtk_menu_item_new_with_mnemonic(label.c_str());
    // Only the look is a radio button's. The widgets are in no GTK radio group, so choosing one
    // does not clear the others; each mark comes from setItemChecked.
    if (item.kind == ui::ItemKind::Radio)
        gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(widget), TRUE);
    // Every key of the item; the first is the one its label shows.
    bool hasKey = false;
    for (const ui::Accelerator& a : model_.accelerators) {
        if (a.command != item.command || !accelerators_ || !withShortcuts)
            continue;
        gtk_widget_add_accelerator(widget, "activate", accelerators_, keyvalForKey(a.key),
                                   gdkModifiers(a.modifiers), hasKey ? GtkAccelFlags{} : GTK_ACCEL_VISIBLE);
        hasKey = true;
    }
    // The context menu's copy comes here whenever its item has shortcut text, since the loop above
    // skipped every key for it. It shows the key without binding it again.
    if (!hasKey && !item.shortcut.empty()) {
        // Shown as on Windows, though no key goes with it.
        const auto [key, mods] = parseShortcut(item.shortcut);
        // The cast holds because a menu item made with a mnemonic has a GtkAccelLabel as its
        // child.
        gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(widget))), key, mods);
    }
    menu.addItem(item.command, widget);
    bind(widget, menu, {MenuHighlight::Command, item.command});
    return widget;
}

void GtkMenus::bind(GtkWidget* widget, GtkCommandMenu& menu, MenuHighlight highlight)
{
    // Each Binding has its own heap block, so the raw pointer given to the signals stays valid
    // when the vector grows.
    bindings_.push_back(std::make_unique<Binding>(Binding{this, &menu, highlight}));
    Binding* binding = bindings_.back().get();
    if (highlight.kind == MenuHighlight::Command)
        g_signal_connect(widget, "activate", G_CALLBACK(onActivate), binding);
    g_signal_connect(widget, "select", G_CALLBACK(onSelect), binding);
    g_signal_connect(widget, "deselect", G_CALLBACK(onDeselect), binding);
}

void GtkMenus::onActivate(GtkMenuItem*, gpointer data)
{
    // The kept mark is restored before the command runs, so a mark the command sets is the one
    // that stays. With the mark off, a click turns the item on, showCheck turns it off, and
    // setItemChecked(command, true) then turns on every copy.
    const auto* binding = static_cast<Binding*>(data);
    // GTK has toggled the item already; the command decides what it shows.
    binding->menu->showCheck(binding->highlight.command);
    if (binding->menus->shell_)
        onCommand(*binding->menus->shell_, binding->highlight.command);
}

void GtkMenus::onSelect(GtkMenuItem*, gpointer data)
{
    const auto* binding = static_cast<Binding*>(data);
    if (binding->menus->shell_)
        showMenuHelp(*binding->menus->shell_, binding->highlight);
}

void GtkMenus::onDeselect(GtkMenuItem*, gpointer data)
{
    // When the highlight moves to another item, that item's "select" follows and replaces the
    // closed state with its own help.
    const auto* binding = static_cast<Binding*>(data);
    if (binding->menus->shell_)
        showMenuHelp(*binding->menus->shell_, {MenuHighlight::Closed, 0});
}

} // namespace kelvar
