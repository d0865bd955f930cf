// Registry clean-up, modal-loop hooks and the recording main window of the Win32 tests.
#include "Win32TestSupport.h"

#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <string_view>

namespace kelvar {

namespace {

// Lets a test act while a modal loop holds its thread, find the windows that loop shows, and read
// what the main window received. Window procedures are static, so each finds its object through a
// pointer in the window's user data. Everything runs on the test's own thread: timers, searches
// and clean-up reach only that thread's windows and messages.
constexpr char TimerWindowClass[] = "KelvarTestTimer";

} // namespace

void deleteSettingsKey()
{
    // The result is ignored, so a key that is already absent does no harm.
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Kelvar");
}

void pumpWaitingMessages()
{
    MSG message;
    // PeekMessageA also removes a WM_QUIT, which does not end this loop and so cannot stop a later
    // one.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// A message-only window whose timer fires the action: modal loops dispatch every message of the
// thread, so the action runs inside them.
WhileModal::WhileModal(std::function<bool()> action) : action_(std::move(action))
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = timerProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = TimerWindowClass;
    RegisterClassA(&windowClass); // fails harmlessly once registered
    timerWindow_ = CreateWindowExA(0, TimerWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    // Set before the timer starts, so a tick finds its object. Messages sent during creation come
    // earlier and go to DefWindowProcA.
    SetWindowLongPtrA(timerWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetTimer(timerWindow_, 1, 10, nullptr);
}

WhileModal::~WhileModal()
{
    // Destroying the window ends its timer too, so no later tick uses the dead object.
    DestroyWindow(timerWindow_);
}

LRESULT CALLBACK WhileModal::timerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_TIMER)
        return DefWindowProcA(window, message, wParam, lParam);
    auto* self = reinterpret_cast<WhileModal*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Stopped before the action runs: an action that opens a modal loop of its own meets this
    // timer again inside it.
    KillTimer(window, 1);
    // False arms the timer for another 10 ms; true leaves it stopped for good.
    if (self && self->action_ && !self->action_())
        SetTimer(window, 1, 10, nullptr);
    return 0;
}

namespace {

struct WindowSearch {
    bool (*matches)(HWND window, const std::string& title);
    // A reference, valid during the search only: threadDialog's temporary string lasts just until
    // its call returns.
    const std::string& title;
    HWND found = nullptr;
};

BOOL CALLBACK checkWindow(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<WindowSearch*>(data);
    if (!IsWindowVisible(window) || !search.matches(window, search.title))
        return TRUE;
    // FALSE ends the enumeration, so the first match wins; without one, found stays null.
    search.found = window;
    return FALSE;
}

HWND findVisibleThreadWindow(bool (*matches)(HWND, const std::string&), const std::string& title)
{
    WindowSearch search{matches, title};
    EnumThreadWindows(GetCurrentThreadId(), checkWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

HWND findThreadWindow(const std::string& title)
{
    return findVisibleThreadWindow(
        [](HWND window, const std::string& wanted) { return windowText(window) == wanted; }, title);
}

HWND threadDialog()
{
    return findVisibleThreadWindow(
        [](HWND window, const std::string&) {
            char name[16] = {};
            GetClassNameA(window, name, sizeof name);
            // The system's class name for dialog boxes.
            return std::string_view(name) == "#32770";
        },
        {});
}

std::string windowText(HWND window)
{
    wchar_t text[512] = {};
    // The size counts the terminator, so a longer text is cut to 511 characters.
    GetWindowTextW(window, text, 512);
    return utf8Of(text);
}

std::string statusText(HWND statusBar)
{
    char text[256] = {};
    SendMessageA(statusBar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    return text;
}

RecordedMainWindow::RecordedMainWindow()
{
    program.setWindowData(&seen);
    EXPECT_TRUE(program.registerMainWindowClass());
    EXPECT_TRUE(program.createMainWindow());
}

RecordedMainWindow::~RecordedMainWindow()
{
    // A test may have closed the window already. It must be gone before its class can be
    // unregistered, which lets the next test register the class anew.
    if (IsWindow(handles.mainWindow))
        DestroyWindow(handles.mainWindow);
    UnregisterClassA("PuzzleWndClass", handles.instance);
    pumpWaitingMessages();
}

LRESULT CALLBACK RecordedMainWindow::recordingProcedure(HWND window, UINT message, WPARAM wParam,
                                                        LPARAM lParam)
{
    auto* seen = reinterpret_cast<MainWindowMessages*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (seen) {
        seen->messages.push_back(message);
        if (message == WM_COMMAND)
            seen->commands.push_back(LOWORD(wParam));
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace kelvar
