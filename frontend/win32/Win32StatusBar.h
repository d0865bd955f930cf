// The status bar of the main window, a common control.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/StatusBar.h"

namespace kelvar {

class Win32StatusBar : public StatusBar {
public:
    explicit Win32StatusBar(Win32Handles& handles) : handles_(handles) {}

    bool create(std::string_view text) override;
    bool exists() const override { return handles_.statusBar != nullptr; }
    void setParts(std::span<const int> widths) override;
    void setText(int part, std::string_view text) override;
    int height() const override;
    int textWidth(std::string_view text) const override;
    // A static control in the bar's font along the bottom, the bar moved up above it.
    void setLowerText(std::string_view text) override;

private:
    Win32Handles& handles_;
};

// Passes the main window's size message on to its status bar, if it has one, so that the bar
// places itself along the bottom, and places the rows under it.
void forwardSizeToStatusBar(HWND mainWindow, WPARAM sizeType, LPARAM size);

} // namespace kelvar
