// The timers of the main window and the clipboard, through USER32.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/Clipboard.h"
#include "platform/Timers.h"

#include <functional>
#include <map>

namespace kelvar {

// Timers of the main window, each with a timer procedure, so that WM_TIMER needs no case of the
// window procedure's; they start once the main window exists and end with it.
class Win32Timers : public Timers {
public:
    explicit Win32Timers(const Win32Handles& handles) : handles_(handles) {}
    ~Win32Timers() override;
    Win32Timers(const Win32Timers&) = delete;
    Win32Timers& operator=(const Win32Timers&) = delete;

    void startTimer(TimerId id, std::uint32_t interval, std::function<void()> tick) override;
    void stopTimer(TimerId id) override;

private:
    static void CALLBACK onTimer(HWND window, UINT message, UINT_PTR event, DWORD time);

    const Win32Handles& handles_;
    std::map<TimerId, std::function<void()>> ticks_;
};

// The clipboard's CF_TEXT, owned by the main window.
class Win32Clipboard : public Clipboard {
public:
    explicit Win32Clipboard(const Win32Handles& handles) : handles_(handles) {}

    void setText(std::string_view text) override;

private:
    const Win32Handles& handles_;
};

} // namespace kelvar
