// The main window and its menus through USER32.
#include "frontend/win32/Win32Window.h"

#include "platform/win32/WideText.h"

namespace kelvar {

void Win32Window::invalidateRect(const Rect& rect, bool erase)
{
    const RECT area{rect.left, rect.top, rect.right, rect.bottom};
    InvalidateRect(handles_.mainWindow, &area, erase);
}

void Win32Window::invalidateClient(bool erase)
{
    // A null rectangle stands for the whole client area.
    InvalidateRect(handles_.mainWindow, nullptr, erase);
}

Size Win32Window::clientSize() const
{
    RECT client{};
    GetClientRect(handles_.mainWindow, &client);
    return {client.right - client.left, client.bottom - client.top};
}

Rect Win32Window::frameRect() const
{
    RECT frame{};
    GetWindowRect(handles_.mainWindow, &frame);
    return {frame.left, frame.top, frame.right, frame.bottom};
}

// Takes screen coordinates as frameRect() gives them, so a frame read there can be put back here.
void Win32Window::move(const Rect& frame, bool repaint)
{
    MoveWindow(handles_.mainWindow, frame.left, frame.top, frame.width(), frame.height(), repaint);
}

void Win32Window::show()
{
    ShowWindow(handles_.mainWindow, SW_SHOW);
}

void Win32Window::postClose()
{
    // Posted, not sent: the call returns at once and the window handles WM_CLOSE later from its
    // message queue, after the caller has finished its own work.
    PostMessageW(handles_.mainWindow, WM_CLOSE, 0, 0);
}

Point Win32Window::clientToScreen(Point client) const
{
    POINT point{client.x, client.y};
    ClientToScreen(handles_.mainWindow, &point);
    return {point.x, point.y};
}

void Win32Window::setTitle(std::string_view title)
{
    SetWindowTextW(handles_.mainWindow, wideOf(title).c_str());
}

int Win32Window::menuBarWidth() const
{
    const HMENU menuBar = GetMenu(handles_.mainWindow);
    int width = 0;
    // A window without a menu bar gives 0, and an item whose place cannot be read adds nothing.
    // Items wrapped onto a second row still count, so the sum is what a single row would need.
    for (int item = 0; menuBar && item < GetMenuItemCount(menuBar); ++item) {
        RECT place{};
        if (GetMenuItemRect(handles_.mainWindow, menuBar, static_cast<UINT>(item), &place))
            width += place.right - place.left;
    }
    return width;
}

void Win32Window::setResizable(bool resizable)
{
    const HWND window = handles_.mainWindow;
    // A maximized window is restored first; otherwise it would stay maximized after losing its
    // maximize box, and the client size read below would be the maximized one.
    if (!resizable && IsZoomed(window))
        ShowWindow(window, SW_RESTORE);
    constexpr LONG_PTR sizing = WS_THICKFRAME | WS_MAXIMIZEBOX;
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    const LONG_PTR changed = resizable ? style | sizing : style & ~sizing;
    SetWindowLongPtrA(window, GWL_STYLE, changed);
    // The client keeps its size in the other frame: a thinner one would wrap the menu bar.
    RECT client{};
    // The new style has not yet changed the frame at this point, so this is still the client size
    // to keep.
    GetClientRect(window, &client);
    RECT frame{0, 0, client.right, client.bottom};
    // Turns the client size into an outer size for the new style. The left and top come out
    // negative, which is why width and height are taken as differences below.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(changed), GetMenu(window) != nullptr,
                       static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE)));
    // SWP_FRAMECHANGED makes the window recompute its frame; without it the style bits set above
    // would not take effect on screen.
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Win32Window::screenScale() const
{
    const HDC dc = GetDC(handles_.mainWindow);
    const int dotsPerInch = dc ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
    if (dc)
        ReleaseDC(handles_.mainWindow, dc);
    // 96 dots per inch give 100 and 144 give 150; without a device context the result is 100.
    return MulDiv(dotsPerInch, 100, 96);
}

void Win32Menu::setItemChecked(CommandId command, bool checked)
{
    CheckMenuItem(menu(), command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void Win32Menu::setItemGrayed(CommandId command, bool grayed)
{
    EnableMenuItem(menu(), command, MF_BYCOMMAND | (grayed ? MF_GRAYED : MF_ENABLED));
}

bool Win32Menu::isItemChecked(CommandId command) const
{
    const UINT state = GetMenuState(menu(), command, MF_BYCOMMAND);
    // GetMenuState returns -1 for an unknown command. That value has every bit set, so without the
    // first test a missing item would read as checked.
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

void Win32Menu::popUp(Point screen, TrackButton button)
{
    const UINT tracking = button == TrackButton::Right ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON;
    // Returns once the menu is closed. The chosen command reaches the main window as WM_COMMAND,
    // since the flags do not ask for it as the return value.
    TrackPopupMenu(menu(), TPM_LEFTALIGN | TPM_TOPALIGN | tracking, screen.x, screen.y, 0,
                   handles_.mainWindow, nullptr);
}

} // namespace kelvar
