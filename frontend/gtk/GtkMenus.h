// The menu bar built from the resource script's menu, with its shortcuts, and the Cell menu's
// second copy that pops up as the context menu. Check marks and greying are kept per command and
// shown on every copy; GTK's own toggling of check items is undone, since the shell decides.
#pragma once

#include "frontend/gtk/ResourceScript.h"
#include "platform/Menu.h"

#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <vector>

namespace kelvar {

class GtkMainWindow;
struct ShellState;

class GtkCommandMenu : public Menu {
public:
    void setItemChecked(CommandId command, bool checked) override;
    void setItemGrayed(CommandId command, bool grayed) override;
    bool isItemChecked(CommandId command) const override;
    void popUp(Point screen, TrackButton button) override;

    void addItem(CommandId command, GtkWidget* item);
    void setPopUp(GtkWidget* menu, GtkMainWindow& window);
    // Shows the kept check mark again on every copy of the item.
    void showCheck(CommandId command);

private:
    struct Item {
        bool checked = false;
        std::vector<GtkWidget*> widgets;
    };
    std::map<CommandId, Item> items_;
    GtkWidget* popUp_ = nullptr;
    GtkMainWindow* window_ = nullptr;
};

class GtkMenus {
public:
    GtkMenus(const ResourceScript& script, GtkMainWindow& window) : script_(script), window_(window) {}
    ~GtkMenus();
    GtkMenus(const GtkMenus&) = delete;
    GtkMenus& operator=(const GtkMenus&) = delete;

    void attach(ShellState& shell) { shell_ = &shell; }
    void loadAccelerators();
    // The menu bar, for the main window to hold; the context menu is attached to its board.
    GtkWidget* build();
    GtkAccelGroup* accelerators() const { return accelerators_; }

    GtkCommandMenu& gameMenu() { return menus_[GamePosition]; }
    GtkCommandMenu& cellMenu() { return menus_[CellPosition]; }
    GtkCommandMenu& settingsMenu() { return menus_[SettingsPosition]; }
    GtkWidget* contextMenu() const { return contextMenu_; }

    // The items' signals.
    static void onActivate(GtkMenuItem*, gpointer binding);
    static void onSelect(GtkMenuItem*, gpointer binding);
    static void onDeselect(GtkMenuItem*, gpointer binding);

private:
    static constexpr std::size_t GamePosition = 0, CellPosition = 1, SettingsPosition = 2;

    struct Binding {
        GtkMenus* menus;
        GtkCommandMenu* menu;
        std::uint16_t item;  // the command, or a popup's position
        std::uint16_t flags; // as a menu selection reports them
    };

    GtkWidget* buildMenu(const std::vector<ScriptMenuItem>& items, GtkCommandMenu& menu, bool withShortcuts);
    GtkWidget* buildItem(const ScriptMenuItem& item, std::uint16_t position, GtkCommandMenu& menu,
                         bool withShortcuts);
    void bind(GtkWidget* widget, GtkCommandMenu& menu, std::uint16_t item, std::uint16_t flags);

    const ResourceScript& script_;
    GtkMainWindow& window_;
    ShellState* shell_ = nullptr;
    GtkAccelGroup* accelerators_ = nullptr;
    std::map<std::size_t, GtkCommandMenu> menus_; // by position in the menu bar; nodes stay put
    GtkWidget* contextMenu_ = nullptr;
    std::vector<std::unique_ptr<Binding>> bindings_;
};

} // namespace kelvar
