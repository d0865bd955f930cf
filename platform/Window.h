// The main window as the play rules see it: a surface whose parts can be marked for repainting.
#pragma once

#include "platform/Rect.h"

namespace kelvar {

class Window {
public:
    virtual ~Window() = default;

    // Marks the rectangle for the next paint; with erase false its background is not cleared first.
    virtual void invalidateRect(const Rect& rect, bool erase) = 0;
};

} // namespace kelvar
