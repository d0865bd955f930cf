// The status bar through CreateStatusWindowW and its messages.
#include "frontend/win32/Win32StatusBar.h"

#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace kelvar {

bool Win32StatusBar::create(std::string_view text)
{
    // The handle goes into the shared handles, where exists() looks; after a failure it is null
    // and the other methods do nothing or return 0.
    handles_.statusBar =
        CreateStatusWindowW(WS_CHILD | WS_VISIBLE | WS_BORDER, wideOf(text).c_str(), handles_.mainWindow, 0);
    return handles_.statusBar != nullptr;
}

namespace {

// Padding a status part keeps around its text, beside the bar's borders.
constexpr int PartMargin = 12;

// A null answer means the control draws in the system font, which a fresh device context already
// has selected, so measuring stays right.
HFONT barFont(HWND statusBar)
{
    return reinterpret_cast<HFONT>(SendMessageA(statusBar, WM_GETFONT, 0, 0));
}

// Empty text has no rows; otherwise each line feed adds one to the first: "a\nb" gives 2, and so
// does "a\n", whose last row is blank.
int rowCount(const std::string& text)
{
    int rows = text.empty() ? 0 : 1;
    for (const char c : text)
        rows += c == '\n' ? 1 : 0;
    return rows;
}

int rowHeight(HWND control)
{
    TEXTMETRICA metrics{};
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, barFont(control));
    GetTextMetricsA(dc, &metrics);
    // The control still owns its font, so the old one is selected back before the context is
    // released.
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return metrics.tmHeight;
}

int lowerHeight(HWND lower)
{
    // A hidden control counts as no height, so height() and the placement leave it out without its
    // being destroyed. IsWindowVisible also answers no while the main window itself is hidden.
    if (!lower || !IsWindowVisible(lower))
        return 0;
    RECT frame{};
    GetWindowRect(lower, &frame);
    return frame.bottom - frame.top;
}

// The rows take the client's bottom and the bar stands on them.
void placeLowerRows(HWND mainWindow, HWND statusBar, HWND lowerRows)
{
    const int lower = lowerHeight(lowerRows);
    if (!lower || !statusBar)
        return;
    RECT client{}, bar{};
    GetClientRect(mainWindow, &client);
    GetWindowRect(statusBar, &bar);
    const int barHeight = bar.bottom - bar.top;
    // With a client 400 high, rows of 32 and a bar of 20, the bar goes to 348 and the rows to 368.
    SetWindowPos(statusBar, nullptr, 0, client.bottom - lower - barHeight, client.right, barHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(lowerRows, nullptr, 0, client.bottom - lower, client.right, lower,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void forwardSizeToStatusBar(HWND mainWindow, WPARAM sizeType, LPARAM size)
{
    // Both controls are found by window class because this function has no access to the shared
    // handles. The first STATIC child of the main window is taken for the lower rows, so another
    // one ahead of it would be moved instead.
    const HWND statusBar = FindWindowExA(mainWindow, nullptr, STATUSCLASSNAMEA, nullptr);
    if (statusBar)
        SendMessageA(statusBar, WM_SIZE, sizeType, size);
    // Comes after WM_SIZE: the bar first puts itself at the very bottom, and is then lifted by the
    // height of the rows.
    placeLowerRows(mainWindow, statusBar, FindWindowExA(mainWindow, nullptr, "STATIC", nullptr));
}

int Win32StatusBar::textWidth(std::string_view text) const
{
    if (!exists())
        return 0;
    const std::string line(text);
    SIZE extent{};
    const HDC dc = GetDC(handles_.statusBar);
    const HGDIOBJ old = SelectObject(dc, barFont(handles_.statusBar));
    GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(handles_.statusBar, dc);
    return extent.cx + PartMargin;
}

void Win32StatusBar::setLowerText(std::string_view text)
{
    if (!exists())
        return;
    const std::string rows(text);
    // The control is made at the first text that isn't empty and kept from then on; later empty
    // texts only hide it.
    if (!handles_.lowerStatus && !rows.empty()) {
        handles_.lowerStatus = CreateWindowExA(0, "STATIC", "", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                                               handles_.mainWindow, nullptr, handles_.instance, nullptr);
        if (!handles_.lowerStatus)
            return;
        SendMessageA(handles_.lowerStatus, WM_SETFONT, reinterpret_cast<WPARAM>(barFont(handles_.statusBar)),
                     FALSE);
    }
    if (!handles_.lowerStatus)
        return;
    SetWindowTextA(handles_.lowerStatus, rows.c_str());
    RECT client{};
    GetClientRect(handles_.mainWindow, &client);
    // Only the size is set here: two rows of 16 pixels make it 32 high. The position follows from
    // forwardSizeToStatusBar below.
    SetWindowPos(handles_.lowerStatus, nullptr, 0, 0, client.right,
                 rowCount(rows) * rowHeight(handles_.lowerStatus),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    // Must come before the placement, which counts the rows only while they are visible. SW_SHOWNA
    // shows them without activating them.
    ShowWindow(handles_.lowerStatus, rows.empty() ? SW_HIDE : SW_SHOWNA);
    // Replays the current size, so the bar moves up for new rows or drops back to the bottom once
    // they are hidden.
    forwardSizeToStatusBar(handles_.mainWindow, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}

void Win32StatusBar::setParts(std::span<const int> widths)
{
    if (!exists() || widths.empty())
        return;
    // The control takes each part's right edge; -1 reaches the bar's end.
    std::vector<int> rightEdges;
    // Widths add up to edges: 100, 50 and RestOfTheBar become 100, 150 and -1.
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
    // The temporary wide string lives until SendMessageW returns, which is long enough for the
    // call.
    if (exists() && part >= 0)
        SendMessageW(handles_.statusBar, SB_SETTEXTW, static_cast<WPARAM>(part),
                     reinterpret_cast<LPARAM>(wideOf(text).c_str()));
}

int Win32StatusBar::height() const
{
    RECT frame{};
    if (!exists() || !GetWindowRect(handles_.statusBar, &frame))
        return 0;
    return frame.bottom - frame.top + lowerHeight(handles_.lowerStatus);
}

} // namespace kelvar
