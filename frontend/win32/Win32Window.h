// The main window and its menus, over the shared handles.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/Menu.h"
#include "platform/Window.h"

namespace kelvar {

class Win32Window : public Window {
public:
    explicit Win32Window(const Win32Handles& handles) : handles_(handles) {}

    void invalidateRect(const Rect& rect, bool erase) override;
    void invalidateClient(bool erase) override;
    Size clientSize() const override;
    Rect frameRect() const override;
    void move(const Rect& frame, bool repaint) override;
    void show() override;
    void postClose() override;
    Point clientToScreen(Point client) const override;
    void setTitle(std::string_view title) override;
    // The widths of the menu bar's items, added.
    int menuBarWidth() const override;
    // A sizing border and a maximize box while resizable.
    void setResizable(bool resizable) override;
    // The screen's logical dots per inch against 96.
    int screenScale() const override;

private:
    const Win32Handles& handles_;
};

// One popup of the main window's menu bar, addressed by command; popped up over the main window.
class Win32Menu : public Menu {
public:
    Win32Menu(const Win32Handles& handles, HMENU Win32Handles::*menu) : handles_(handles), menu_(menu) {}

    void setItemChecked(CommandId command, bool checked) override;
    void setItemGrayed(CommandId command, bool grayed) override;
    bool isItemChecked(CommandId command) const override;
    void popUp(Point screen, TrackButton button) override;

private:
    HMENU menu() const { return handles_.*menu_; }

    const Win32Handles& handles_;
    HMENU Win32Handles::*menu_;
};

} // namespace kelvar
