// Class registration, window creation and the message loop through USER32 and COMCTL32. The
// window is a Unicode one, so that its title keeps every character.
#include "frontend/win32/Win32Program.h"

#include "frontend/win32/Win32Translation.h"
#include "resources/ResourceIds.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>

namespace kelvar {

namespace {

constexpr wchar_t WindowClassName[] = L"PuzzleWndClass";
// Positions in the menu bar count from 0 and must match the order of the popups in the menu
// resource.
constexpr int CellMenuPosition = 1;
constexpr int SettingsMenuPosition = 2;

} // namespace

Win32Program::~Win32Program()
{
    if (handles_.mainWindow && IsWindow(handles_.mainWindow)) {
        SetWindowLongPtrW(handles_.mainWindow, GWLP_USERDATA, 0);
        DestroyWindow(handles_.mainWindow);
    }
}

bool Win32Program::registerMainWindowClass()
{
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProcedure_;
    windowClass.hInstance = handles_.instance;
    windowClass.hIcon = LoadIconW(handles_.instance, MAKEINTRESOURCEW(IDI_KELVAR));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszMenuName = MAKEINTRESOURCEW(IDR_MAIN_MENU);
    windowClass.lpszClassName = WindowClassName;
    if (!RegisterClassW(&windowClass))
        return false;
    InitCommonControls();
    return true;
}

void Win32Program::loadAccelerators()
{
    handles_.accelerators = LoadAcceleratorsW(handles_.instance, MAKEINTRESOURCEW(IDR_ACCELERATORS));
}

bool Win32Program::createMainWindow()
{
    // A fixed frame: no sizing border, no maximize box.
    constexpr DWORD style = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    handles_.mainWindow = CreateWindowExW(0, WindowClassName, L"Kelvar", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                          200, 200, nullptr, nullptr, handles_.instance, nullptr);
    if (!handles_.mainWindow)
        return false;
    SetWindowLongPtrW(handles_.mainWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(windowData_));
    // Files dropped on the window open as Open opens them.
    DragAcceptFiles(handles_.mainWindow, TRUE);
    const HMENU menuBar = GetMenu(handles_.mainWindow);
    translateMenu(menuBar, userLanguageCatalog());
    DrawMenuBar(handles_.mainWindow);
    handles_.gameMenu = GetSubMenu(menuBar, 0);
    handles_.cellMenu = GetSubMenu(menuBar, CellMenuPosition);
    handles_.settingsMenu = GetSubMenu(menuBar, SettingsMenuPosition);
    return true;
}

int Win32Program::runMessageLoop()
{
    MSG message{};
    // -1 is an error, not a message; it cannot occur without a window filter, but must not loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!TranslateAcceleratorW(message.hwnd, handles_.accelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

} // namespace kelvar
