// The main window as the shell sees it: a surface whose parts can be marked for repainting, with a
// frame that can be measured, moved and shown.
#pragma once

#include "platform/Rect.h"

#include <string_view>

namespace kelvar {

class Window {
public:
    virtual ~Window() = default;

    // Marks the rectangle (client coordinates) for the next paint; with erase false its
    // background is not cleared first.
    virtual void invalidateRect(const Rect& rect, bool erase) = 0;
    virtual void invalidateClient(bool erase) = 0;

    virtual Size clientSize() const = 0;
    // The whole window, frame included, in screen coordinates.
    virtual Rect frameRect() const = 0;
    virtual void move(const Rect& frame, bool repaint) = 0;
    virtual void show() = 0;
    // Asks the window to close as its close box does; the close happens later, in the message loop.
    virtual void postClose() = 0;
    virtual Point clientToScreen(Point client) const = 0;
    // The text of the title bar, in the encoding of the platform's file names.
    virtual void setTitle(std::string_view title) = 0;
    // The narrowest client width that holds the menu bar on one line; 0 where it never wraps.
    virtual int menuBarWidth() const = 0;
    // Whether the user may resize and maximise the window; it starts fixed.
    virtual void setResizable(bool resizable) = 0;
    // The scale of the screen the window is on, in percent: 100 at 96 dots per inch.
    virtual int screenScale() const = 0;
};

} // namespace kelvar
