// A window and a menu that record what the play rules asked of them, for tests.
#pragma once

#include "platform/Menu.h"
#include "platform/Rect.h"
#include "platform/Window.h"

#include <map>
#include <vector>

namespace kelvar {

struct Invalidation {
    Rect rect;
    bool erase;

    friend bool operator==(const Invalidation&, const Invalidation&) = default;
};

class RecordingWindow : public Window {
public:
    void invalidateRect(const Rect& rect, bool erase) override { invalidations.push_back({rect, erase}); }

    std::vector<Invalidation> invalidations;
};

struct MenuItemState {
    bool checked = false;
    bool grayed = false;

    friend bool operator==(const MenuItemState&, const MenuItemState&) = default;
};

// Holds the last state set for each item; items never touched are absent.
class RecordingMenu : public Menu {
public:
    void setItemChecked(CommandId command, bool checked) override { items[command].checked = checked; }
    void setItemGrayed(CommandId command, bool grayed) override { items[command].grayed = grayed; }

    std::map<CommandId, MenuItemState> items;
};

} // namespace kelvar
