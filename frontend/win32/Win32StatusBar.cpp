// The status bar through CreateStatusWindowW and its messages.
#include "frontend/win32/Win32StatusBar.h"

#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace kelvar {

bool Win32StatusBar::create(std::string_view text)
{
    handles_.statusBar =
        CreateStatusWindowW(WS_CHILD | WS_VISIBLE | WS_BORDER, wideOf(text).c_str(), handles_.mainWindow, 0);
    return handles_.statusBar != nullptr;
}

void forwardSizeToStatusBar(HWND mainWindow, WPARAM sizeType, LPARAM size)
{
    if (const HWND statusBar = FindWindowExA(mainWindow, nullptr, STATUSCLASSNAMEA, nullptr))
        SendMessageA(statusBar, WM_SIZE, sizeType, size);
}

void Win32StatusBar::setParts(std::span<const int> widths)
{
    if (!exists() || widths.empty())
        return;
    // The control takes each part's right edge; -1 reaches the bar's end.
    std::vector<int> rightEdges;
    int edge = 0;
    for (const int width : widths) {
        edge += width;
        rightEdges.push_back(width == RestOfTheBar ? -1 : edge);
    }
    SendMessageA(handles_.statusBar, SB_SETPARTS, static_cast<WPARAM>(rightEdges.size()),
                 reinterpret_cast<LPARAM>(rightEdges.data()));
}

void Win32StatusBar::setText(int part, std::string_view text)
{
    if (exists() && part >= 0)
        SendMessageW(handles_.statusBar, SB_SETTEXTW, static_cast<WPARAM>(part),
                     reinterpret_cast<LPARAM>(wideOf(text).c_str()));
}

int Win32StatusBar::height() const
{
    RECT frame{};
    if (!exists() || !GetWindowRect(handles_.statusBar, &frame))
        return 0;
    return frame.bottom - frame.top;
}

} // namespace kelvar
