// Menu widgets from the script's items; one binding per widget carries what its signals report.
#include "frontend/gtk/GtkMenus.h"

#include "frontend/gtk/GtkMainWindow.h"
#include "frontend/gtk/MnemonicText.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/ShellState.h"

#include <cctype>

namespace kelvar {

namespace {

// Menu selection flags, with the values Win32 gives them.
constexpr std::uint16_t PopupFlag = 0x0010, MenuClosed = 0xFFFF;

// The items the shell checks: the lock, the cell's value (one of eleven, so drawn as a radio
// item), its marks and the three switches.
bool isCheckItem(CommandId id)
{
    // The ranges hold as long as the command ids in each stay consecutive. An id counted here gets
    // a check widget, which GTK toggles by itself and onActivate sets back.
    return (id >= IDM_LOCK && id <= IDM_CLEAR) || (id >= IDM_MARK_1 && id <= IDM_MARK_9) ||
           id == IDM_TRACK_MOUSE || id == IDM_AUTO_LOCK || id == IDM_SHOW_COMBINATIONS;
}
// Must stay within isCheckItem's ranges: buildItem casts the widget of such an item to a check
// item to draw it as a radio item.
bool isValueItem(CommandId id)
{
    return id >= IDM_VALUE_1 && id <= IDM_CLEAR;
}

// "VK_F2" loses its prefix and GDK looks up "F2"; "S" is one character and becomes the keyval of
// "s".
guint keyvalOf(std::string_view name)
{
    if (name.starts_with("VK_"))
        name.remove_prefix(3);
    // Accelerators use a letter's lower-case keyval, with Shift carried in the modifiers. The cast
    // keeps std::tolower defined for a char above 127.
    if (name.size() == 1)
        return gdk_unicode_to_keyval(static_cast<guint32>(std::tolower(static_cast<unsigned char>(name[0]))));
    return gdk_keyval_from_name(std::string(name).c_str());
}

// "Ctrl+S" as a key and modifiers.
std::pair<guint, GdkModifierType> parseShortcut(std::string_view text)
{
    guint mods = 0;
    std::size_t plus;
    // A plus that ends the text is the key itself. "Ctrl++" gives Ctrl and leaves "+", where the
    // second test stops the loop; without it the key would be lost.
    while ((plus = text.find('+')) != std::string_view::npos && plus + 1 < text.size()) {
        const std::string_view mod = text.substr(0, plus);
        mods |= mod == "Ctrl"    ? GDK_CONTROL_MASK
                : mod == "Shift" ? GDK_SHIFT_MASK
                : mod == "Alt"   ? GDK_MOD1_MASK
                                 : 0;
        text.remove_prefix(plus + 1);
    }
    return {keyvalOf(text), static_cast<GdkModifierType>(mods)};
}

// Without the command that GTK's activation of a check item would bring.
void setActiveQuietly(GtkWidget* widget, bool active)
{
    // The kept items include plain ones, which have no check mark to set.
    if (!GTK_IS_CHECK_MENU_ITEM(widget))
        return;
    // The handler is matched by its function alone, since each widget's binding is unknown here.
    // Setting a changed state emits "activate", so unblocked it would run the command again from
    // within onActivate.
    const auto handler = reinterpret_cast<gpointer>(G_CALLBACK(GtkMenus::onActivate));
    g_signal_handlers_block_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, handler, nullptr);
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), active);
    g_signal_handlers_unblock_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, handler, nullptr);
}

} // namespace

void GtkCommandMenu::setItemChecked(CommandId command, bool checked)
{
    // A command without a widget gets an entry as well, so isItemChecked still answers for it.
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
    // Greying is held by the widgets themselves, so it reaches the copies added up to now.
    for (GtkWidget* widget : items_[command].widgets)
        gtk_widget_set_sensitive(widget, !grayed);
}

bool GtkCommandMenu::isItemChecked(CommandId command) const
{
    const auto found = items_.find(command);
    return found != items_.end() && found->second.checked;
}

void GtkCommandMenu::popUp(Point screen, TrackButton)
{
    // Before the board is realized it has no GDK window to place the menu against, and nothing
    // pops up.
    GdkWindow* board = window_ && window_->board() ? gtk_widget_get_window(window_->board()) : nullptr;
    if (!popUp_ || !board)
        return;
    int x = 0, y = 0;
    gdk_window_get_origin(board, &x, &y);
    // GTK wants the point relative to the board's window. Screen (500, 300) with the board's
    // origin at (420, 210) gives (80, 90), where the two north-west anchors put the menu's top
    // left corner.
    const GdkRectangle at{screen.x - x, screen.y - y, 1, 1};
    gtk_menu_popup_at_rect(GTK_MENU(popUp_), board, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
                           nullptr);
}

void GtkCommandMenu::addItem(CommandId command, GtkWidget* item)
{
    items_[command].widgets.push_back(item);
}

void GtkCommandMenu::setPopUp(GtkWidget* menu, GtkMainWindow& window)
{
    popUp_ = menu;
    window_ = &window;
}

GtkMenus::~GtkMenus()
{
    // The context menu hangs under no menu bar, so it is destroyed here; the bar is left to the
    // window that holds it.
    if (contextMenu_)
        gtk_widget_destroy(contextMenu_);
    if (accelerators_)
        g_object_unref(accelerators_);
}

void GtkMenus::loadAccelerators()
{
    // Must run before build, which adds keys to the items only if the group exists. A second call
    // keeps the group already in use.
    if (!accelerators_)
        accelerators_ = gtk_accel_group_new();
}

GtkWidget* GtkMenus::build()
{
    GtkWidget* bar = gtk_menu_bar_new();
    // Each top-level menu gets the command menu of its position, and everything nested below it
    // registers there too.
    for (std::size_t position = 0; position < script_.menu.size(); ++position)
        gtk_menu_shell_append(
            GTK_MENU_SHELL(bar),
            buildItem(script_.menu[position], static_cast<std::uint16_t>(position), menus_[position], true));
    if (script_.menu.size() > CellPosition) {
        // The second copy registers its items with the same cellMenu, so one check or greying
        // reaches both. It goes without accelerators, because the bar's copy already answers the
        // keys.
        contextMenu_ = buildMenu(script_.menu[CellPosition].items, cellMenu(), false);
        // A new widget's reference is floating; this takes it over for as long as GtkMenus keeps
        // the pointer.
        g_object_ref_sink(contextMenu_);
        gtk_widget_show_all(contextMenu_);
        cellMenu().setPopUp(contextMenu_, window_);
    }
    return bar;
}

GtkWidget* GtkMenus::buildMenu(const std::vector<ScriptMenuItem>& items, GtkCommandMenu& menu,
                               bool withShortcuts)
{
    GtkWidget* shell = gtk_menu_new();
    if (accelerators_ && withShortcuts)
        gtk_menu_set_accel_group(GTK_MENU(shell), accelerators_);
    // Positions restart in each submenu and count separators: a popup after two commands and a
    // separator is reported as 3.
    for (std::size_t position = 0; position < items.size(); ++position)
        gtk_menu_shell_append(
            GTK_MENU_SHELL(shell),
            buildItem(items[position], static_cast<std::uint16_t>(position), menu, withShortcuts));
    return shell;
}

GtkWidget* GtkMenus::buildItem(const ScriptMenuItem& item, std::uint16_t position, GtkCommandMenu& menu,
                               bool withShortcuts)
{
    if (item.isSeparator())
        return gtk_separator_menu_item_new();
    const MenuItemText text = splitMenuText(item.text);
    if (item.isPopup()) {
        GtkWidget* widget = gtk_menu_item_new_with_mnemonic(text.label.c_str());
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), buildMenu(item.items, menu, withShortcuts));
        // A popup has no command, so it is bound by position and not added to the menu's items.
        bind(widget, menu, position, PopupFlag);
        return widget;
    }
    GtkWidget* widget = isCheckItem(item.id) ? gtk_check_menu_item_new_with_mnemonic(text.label.c_str())
                                             : gtk_menu_item_new_with_mnemonic(text.label.c_str());
    if (isValueItem(item.id))
        gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(widget), TRUE);
    // Every key of the item; the first is the one its label shows.
    bool hasKey = false;
    for (const ScriptAccelerator& a : script_.accelerators) {
        if (a.command != item.id || !accelerators_ || !withShortcuts)
            continue;
        const guint mods =
            (a.control ? GDK_CONTROL_MASK : 0) | (a.shift ? GDK_SHIFT_MASK : 0) | (a.alt ? GDK_MOD1_MASK : 0);
        gtk_widget_add_accelerator(widget, "activate", accelerators_, keyvalOf(a.key),
                                   static_cast<GdkModifierType>(mods),
                                   hasKey ? GtkAccelFlags{} : GTK_ACCEL_VISIBLE);
        hasKey = true;
    }
    // The context menu's copies come here too: built without accelerators, they still show the
    // shortcut written in the item's text.
    if (!hasKey && !text.shortcut.empty()) {
        // Shown as on Windows, though no key goes with it.
        const auto [key, mods] = parseShortcut(text.shortcut);
        gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(widget))), key, mods);
    }
    menu.addItem(item.id, widget);
    bind(widget, menu, item.id, 0);
    return widget;
}

void GtkMenus::bind(GtkWidget* widget, GtkCommandMenu& menu, std::uint16_t item, std::uint16_t flags)
{
    // GTK keeps the raw pointer as signal data. Each binding has its own allocation, so its
    // address holds when the vector grows.
    bindings_.push_back(std::make_unique<Binding>(Binding{this, &menu, item, flags}));
    Binding* binding = bindings_.back().get();
    // Opening a popup is no command; it reports selection alone.
    if (!(flags & PopupFlag))
        g_signal_connect(widget, "activate", G_CALLBACK(onActivate), binding);
    g_signal_connect(widget, "select", G_CALLBACK(onSelect), binding);
    g_signal_connect(widget, "deselect", G_CALLBACK(onDeselect), binding);
}

// A click on an unchecked item has GTK check it and showCheck uncheck it, so the mark changes for
// good when setItemChecked is called. Before attach there is no shell and no command runs.
void GtkMenus::onActivate(GtkMenuItem*, gpointer data)
{
    const auto* binding = static_cast<Binding*>(data);
    // GTK has toggled the item already; the command decides what it shows.
    binding->menu->showCheck(binding->item);
    if (binding->menus->shell_)
        onCommand(*binding->menus->shell_, binding->item);
}

void GtkMenus::onSelect(GtkMenuItem*, gpointer data)
{
    const auto* binding = static_cast<Binding*>(data);
    if (binding->menus->shell_)
        showMenuHelp(*binding->menus->shell_, binding->item, binding->flags);
}

void GtkMenus::onDeselect(GtkMenuItem*, gpointer data)
{
    const auto* binding = static_cast<Binding*>(data);
    if (binding->menus->shell_)
        showMenuHelp(*binding->menus->shell_, 0, MenuClosed);
}

} // namespace kelvar
