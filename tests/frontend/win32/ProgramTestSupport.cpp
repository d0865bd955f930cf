// The in-process program's helpers: the progress bar's spy, clicks, and the settings key.
#include "ProgramTestSupport.h"

#include "resources/ResourceIds.h"

#include <commctrl.h>

namespace kelvar {

// Watches a progress bar by subclassing it, posts button clicks, and writes, reads and counts the
// values under HKEY_CURRENT_USER\Software\Kelvar. The spy keeps its own address in the bar's user
// data; watch fetches it from there, lets the original procedure handle the message first and then
// records it. The spy must therefore stay at one address while it is installed, and its destructor
// gives the bar back.
ProgressBarSpy::ProgressBarSpy(HWND dialog) : bar_(GetDlgItem(dialog, IDC_PROGRESS))
{
    // Stored before the procedure is swapped, because watch dereferences this pointer on its first
    // message without a null test.
    SetWindowLongPtrA(bar_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(bar_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watch)));
}

ProgressBarSpy::~ProgressBarSpy()
{
    // If the dialog and its bar were destroyed first, there is nothing left to restore.
    if (IsWindow(bar_)) {
        SetWindowLongPtrA(bar_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        SetWindowLongPtrA(bar_, GWLP_USERDATA, 0);
    }
}

LRESULT CALLBACK ProgressBarSpy::watch(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& spy = *reinterpret_cast<ProgressBarSpy*>(GetWindowLongPtrA(bar, GWLP_USERDATA));
    const LRESULT result = CallWindowProcA(spy.original_, bar, message, wParam, lParam);
    if (message == PBM_SETRANGE) {
        // PBM_SETRANGE packs the minimum in the low word and the maximum in the high word; only
        // the maximum is kept.
        spy.ranges.push_back(HIWORD(lParam));
        if (spy.onRange)
            spy.onRange(static_cast<int>(spy.ranges.size()));
    } else if (message == PBM_SETPOS) {
        spy.positions.push_back(static_cast<int>(wParam));
        if (spy.onPosition)
            spy.onPosition(static_cast<int>(spy.ranges.size()), static_cast<int>(wParam));
    }
    return result;
}

void postClick(HWND dialog, int button)
{
    PostMessageA(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
}

void storeSettings(std::initializer_list<std::pair<const char*, DWORD>> values)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Software\\Kelvar", &key), ERROR_SUCCESS);
    for (const auto& [name, value] : values)
        RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

std::optional<DWORD> storedSetting(const char* name)
{
    DWORD value = 0, size = sizeof value;
    // A missing key, a missing value and a value of another type all fail here and give no
    // setting.
    if (RegGetValueA(HKEY_CURRENT_USER, "Software\\Kelvar", name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

int storedValueCount()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Kelvar", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    DWORD count = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr, nullptr,
                     nullptr, nullptr);
    RegCloseKey(key);
    return static_cast<int>(count);
}

void storeSlowSettings()
{
    storeSettings({{"Ratio", 80},
                   {"Min Field Size", 2},
                   {"Max Field Size", 3},
                   {"Row Count", 25},
                   {"Column Count", 25},
                   {"No Lakes", 1}});
}

ProgramTest::~ProgramTest()
{
    // The window goes before its class, since a class that still has windows cannot be
    // unregistered.
    if (IsWindow(mainWindow()))
        DestroyWindow(mainWindow());
    UnregisterClassA("PuzzleWndClass", platform.handles.instance);
    pumpWaitingMessages();
}

} // namespace kelvar
