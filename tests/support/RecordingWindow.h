// A window and a menu that record what the shell asked of them, for tests.
#pragma once

#include "platform/Menu.h"
#include "platform/Rect.h"
#include "platform/Window.h"
#include "tests/support/CallLog.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar {

struct Invalidation {
    Rect rect;
    bool erase;

    friend bool operator==(const Invalidation&, const Invalidation&) = default;
};

struct WindowMove {
    Rect frame;
    bool repaint;

    friend bool operator==(const WindowMove&, const WindowMove&) = default;
};

// The client area is the frame less a fixed border, as with a window whose menu bar never wraps.
class RecordingWindow : public Window {
public:
    void invalidateRect(const Rect& rect, bool erase) override { invalidations.push_back({rect, erase}); }
    void invalidateClient(bool erase) override { clientInvalidations.push_back(erase); }
    Size clientSize() const override
    {
        return {frame.width() - border.width, frame.height() - border.height};
    }
    Rect frameRect() const override { return frame; }
    void move(const Rect& to, bool repaint) override
    {
        frame = to;
        moves.push_back({to, repaint});
        if (onMove)
            onMove();
    }
    void show() override
    {
        shown = true;
        logCall(log, "show window");
        if (onShow)
            onShow();
    }
    void postClose() override { ++closesPosted; }
    Point clientToScreen(Point client) const override
    {
        return {client.x + clientOrigin.x, client.y + clientOrigin.y};
    }
    void setTitle(std::string_view text) override { title = text; }
    int menuBarWidth() const override { return menuWidth; }
    void setResizable(bool on) override { resizable = on; }
    int screenScale() const override { return scale; }

    Rect frame{100, 50, 300, 250};
    Size border{8, 46}; // frame size less client size
    Point clientOrigin{104, 92};
    std::vector<Invalidation> invalidations;
    std::vector<bool> clientInvalidations; // the erase flag of each
    std::vector<WindowMove> moves;
    std::function<void()> onMove; // a size message, as the system sends after a move
    std::function<void()> onShow; // what the system sends as the window shows
    bool shown = false;
    int closesPosted = 0;
    std::string title = "Kelvar"; // as the window is created
    int menuWidth = 0;
    bool resizable = false;
    int scale = 100;
    CallLog* log = nullptr;
};

struct MenuItemState {
    bool checked = false;
    bool grayed = false;

    friend bool operator==(const MenuItemState&, const MenuItemState&) = default;
};

struct MenuPopUp {
    Point screen;
    TrackButton button;

    friend bool operator==(const MenuPopUp&, const MenuPopUp&) = default;
};

// Holds the last state set for each item; items never touched are absent.
class RecordingMenu : public Menu {
public:
    void setItemChecked(CommandId command, bool checked) override { items[command].checked = checked; }
    void setItemGrayed(CommandId command, bool grayed) override { items[command].grayed = grayed; }
    bool isItemChecked(CommandId command) const override
    {
        const auto item = items.find(command);
        return item != items.end() && item->second.checked;
    }
    void popUp(Point screen, TrackButton button) override
    {
        popUps.push_back({screen, button});
        if (onPopUp)
            onPopUp();
    }

    std::map<CommandId, MenuItemState> items;
    std::vector<MenuPopUp> popUps;
    std::function<void()> onPopUp; // what the user does while the menu is up
};

} // namespace kelvar
