// The menu bar built from the UI model's menus, with its shortcuts, and the Cell menu's second
// copy that pops up as the context menu. Check marks and greying are kept per command and shown on
// every copy; GTK's own toggling of check items is undone, since the shell decides.
#pragma once

#include "platform/Menu.h"
#include "platform/UiModel.h"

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
    GtkMenus(const ui::Model& model, GtkMainWindow& window) : model_(model), window_(window) {}
    ~GtkMenus();
    GtkMenus(const GtkMenus&) = delete;
    GtkMenus& operator=(const GtkMenus&) = delete;

    void attach(ShellState& shell) { shell_ = &shell; }
    void loadAccelerators();
    // The menu bar, for the main window to hold; the context menu is attached to its board.
    GtkWidget* build();
    GtkAccelGroup* accelerators() const { return accelerators_; }

    // The Game menu holds New, the Cell menu the lock, the Settings menu the Track Mouse switch.
    GtkCommandMenu& gameMenu() { return gameMenu_; }
    GtkCommandMenu& cellMenu() { return cellMenu_; }
    GtkCommandMenu& settingsMenu() { return settingsMenu_; }
    GtkWidget* contextMenu() const { return contextMenu_; }

    // The items' signals.
    static void onActivate(GtkMenuItem*, gpointer data);
    static void onSelect(GtkMenuItem*, gpointer data);
    static void onDeselect(GtkMenuItem*, gpointer data);

private:
    struct Binding {
        GtkMenus* menus;
        GtkCommandMenu* menu;
        MenuHighlight highlight; // what the item's highlighting shows
    };

    // The menu that a top-level popup's items belong to.
    GtkCommandMenu& menuOf(const ui::MenuItem& popup);
    GtkWidget* buildMenu(std::span<const ui::MenuItem> items, GtkCommandMenu& menu, bool withShortcuts);
    GtkWidget* buildItem(const ui::MenuItem& item, GtkCommandMenu& menu, bool withShortcuts);
    void bind(GtkWidget* widget, GtkCommandMenu& menu, MenuHighlight highlight);

    const ui::Model& model_;
    GtkMainWindow& window_;
    ShellState* shell_ = nullptr;
    GtkAccelGroup* accelerators_ = nullptr;
    GtkCommandMenu gameMenu_, cellMenu_, settingsMenu_, otherMenus_;
    GtkWidget* contextMenu_ = nullptr;
    std::vector<std::unique_ptr<Binding>> bindings_;
};

} // namespace kelvar
