// The status bar through CreateStatusWindowA and its messages.
#include "frontend/win32/Win32StatusBar.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace kelvar {

// Creates the status bar as a child of the main window, which must exist by then, and drives it by
// messages. The shared handle decides whether there is a bar: until it is set, setParts and
// setText do nothing and height gives 0.
bool Win32StatusBar::create(std::string_view text)
{
    handles_.statusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | WS_BORDER, std::string(text).c_str(),
                                             handles_.mainWindow, 0);
    return handles_.statusBar != nullptr;
}

void forwardSizeToStatusBar(HWND mainWindow, WPARAM sizeType, LPARAM size)
{
    // Looked up by window class among the children, since this function has no access to the
    // shared handles.
    if (const HWND statusBar = FindWindowExA(mainWindow, nullptr, STATUSCLASSNAMEA, nullptr))
        SendMessageA(statusBar, WM_SIZE, sizeType, size);
}

void Win32StatusBar::setParts(int count, int lastRightEdge)
{
    if (!exists() || count <= 0)
        return;
    // Parts before the last share the width evenly; the program only ever asks for one.
    std::vector<int> rightEdges(static_cast<std::size_t>(count));
    // Multiplying before dividing makes the last edge exactly lastRightEdge: 3 parts over 100 end
    // at 33, 66 and 100.
    for (int part = 0; part < count; ++part)
        rightEdges[static_cast<std::size_t>(part)] = lastRightEdge * (part + 1) / count;
    SendMessageA(handles_.statusBar, SB_SETPARTS, static_cast<WPARAM>(count),
                 reinterpret_cast<LPARAM>(rightEdges.data()));
}

void Win32StatusBar::setText(std::string_view text)
{
    // Writes to part 0. The temporary string lives until SendMessageA returns, so the pointer
    // stays valid throughout.
    if (exists())
        SendMessageA(handles_.statusBar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(std::string(text).c_str()));
}

int Win32StatusBar::height() const
{
    RECT frame{};
    if (!exists() || !GetWindowRect(handles_.statusBar, &frame))
        return 0;
    return frame.bottom - frame.top;
}

} // namespace kelvar
