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
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

void Win32Menu::popUp(Point screen, TrackButton button)
{
    const UINT tracking = button == TrackButton::Right ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON;
    TrackPopupMenu(menu(), TPM_LEFTALIGN | TPM_TOPALIGN | tracking, screen.x, screen.y, 0,
                   handles_.mainWindow, nullptr);
}

} // namespace kelvar
