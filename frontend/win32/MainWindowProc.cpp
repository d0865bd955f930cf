// The main window's messages turned into shell calls, with their arguments unpacked; a screen
// reader's request answered with the board's accessible object.
#include "frontend/win32/MainWindowProc.h"

#include "frontend/win32/OffScreenPainting.h"
#include "frontend/win32/Win32Input.h"
#include "frontend/win32/Win32Program.h"
#include "frontend/win32/Win32StatusBar.h"
#include "platform/win32/WideText.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/ShellState.h"
#include "shell/Startup.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <shellapi.h>

namespace kelvar {

namespace {

// The signed 16-bit halves of a message parameter: client coordinates, sizes, wheel deltas.
int lowSigned(LPARAM value)
{
    return static_cast<std::int16_t>(LOWORD(value));
}
int highSigned(LPARAM value)
{
    return static_cast<std::int16_t>(HIWORD(value));
}

// A resizable window is never made smaller than the shell's smallest client; a fixed one is only
// moved by the shell.
void limitTrackSize(const ShellState& shell, HWND window, MINMAXINFO& limits)
{
    const std::optional<Size> client = shell.zoom.fitToWindow ? smallestClient(shell) : std::nullopt;
    if (!client)
        return;
    RECT frame{0, 0, client->width, client->height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), TRUE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    limits.ptMinTrackSize.x = std::max(limits.ptMinTrackSize.x, frame.right - frame.left);
    limits.ptMinTrackSize.y = std::max(limits.ptMinTrackSize.y, frame.bottom - frame.top);
}

// The first of the dropped files, as UTF-8; the drop's memory is freed.
std::optional<std::string> firstDroppedFile(HDROP drop)
{
    std::optional<std::string> path;
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    if (length > 0) {
        std::wstring name(length + 1, L'\0');
        if (DragQueryFileW(drop, 0, name.data(), length + 1) == length)
            path = utf8Of({name.data(), length});
    }
    DragFinish(drop);
    return path;
}

void paint(const ShellState& shell, HWND window)
{
    PAINTSTRUCT paintStruct;
    const HDC dc = BeginPaint(window, &paintStruct);
    paintOffScreen(shell, dc, paintStruct.rcPaint);
    EndPaint(window, &paintStruct);
}

LRESULT handleMessage(MainWindowData& data, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ShellState& shell = data.shell;
    switch (message) {
    case WM_DESTROY:
        data.accessibility.release();
        PostQuitMessage(0);
        return 0;
    case WM_GETOBJECT:
        return data.accessibility.answer(window, shell.app, wParam, lParam);
    case WM_SIZE:
        forwardSizeToStatusBar(window, wParam, lParam);
        onSize(shell, lowSigned(lParam), highSigned(lParam));
        return 0;
    case WM_GETMINMAXINFO:
        limitTrackSize(shell, window, *reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_PAINT:
        paint(shell, window);
        return 0;
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(window, &client);
        eraseOutsideBoard(shell, reinterpret_cast<HDC>(wParam), client);
        return 1;
    }
    case WM_ACTIVATEAPP:
        onActivateApp(shell, wParam != 0);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            // TranslateMessage has queued the Enter's character already; left there, it reaches the
            // context menu that this key opens and closes it at once.
            MSG character;
            PeekMessageW(&character, window, WM_CHAR, WM_CHAR, PM_REMOVE);
        }
        onKeyDown(shell, keyOfVirtualKey(wParam));
        return 0;
    case WM_SYSKEYDOWN:
        // Alt+digit is the shell's; the window system still sees the key-down, so that releasing
        // Alt does not open the menu bar.
        onSystemKeyDown(shell, keyOfVirtualKey(wParam));
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_SYSCHAR:
        // A digit's character would find no menu mnemonic and beep.
        if (wParam >= '0' && wParam <= '9')
            return 0;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_COMMAND:
        onCommand(shell, LOWORD(wParam));
        return 0;
    case WM_MENUSELECT:
        showMenuHelp(shell, menuHighlightOf(wParam));
        return 0;
    case WM_MOUSEMOVE:
        onMouseMove(shell, lowSigned(lParam), highSigned(lParam), modifiersOfMouseKeys(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        onLeftButtonDown(shell, lowSigned(lParam), highSigned(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        onRightButtonDown(shell, lowSigned(lParam), highSigned(lParam));
        return 0;
    case WM_MOUSEWHEEL:
        return onMouseWheel(shell, highSigned(static_cast<LPARAM>(wParam)));
    case WM_DROPFILES:
        if (const std::optional<std::string> path = firstDroppedFile(reinterpret_cast<HDROP>(wParam)))
            onFileDropped(shell, *path);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* data = reinterpret_cast<MainWindowData*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!data)
        return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = handleMessage(*data, window, message, wParam, lParam);
    // Whatever the message changed, a reader hears of the active cell as it now is.
    data->accessibility.tellChanges(window, data->shell.app);
    return result;
}

int runWin32Program(Win32Program& program, ShellState& shell, const std::optional<std::string>& givenFile)
{
    if (!program.registerMainWindowClass())
        return 0;
    program.loadAccelerators();
    return runProgram(
        shell, [&program] { return program.runMessageLoop(); }, givenFile);
}

} // namespace kelvar
