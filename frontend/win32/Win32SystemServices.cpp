// SetTimer with a timer procedure that finds its timers in a property of the main window, and the
// clipboard's global memory.
#include "frontend/win32/Win32SystemServices.h"

#include <algorithm>
#include <cstring>

namespace kelvar {

namespace {

constexpr char TimersProperty[] = "Kelvar timers";

// Timer ids of the window start at 1: 0 is no timer.
UINT_PTR timerEvent(TimerId id)
{
    return static_cast<UINT_PTR>(id) + 1;
}

// Global memory until the clipboard takes it over.
class GlobalText {
public:
    explicit GlobalText(std::string_view text) : memory_(GlobalAlloc(GMEM_MOVEABLE, text.size() + 1))
    {
        if (!memory_)
            return;
        if (auto* bytes = static_cast<char*>(GlobalLock(memory_))) {
            std::memcpy(bytes, text.data(), text.size());
            bytes[text.size()] = '\0';
            GlobalUnlock(memory_);
        }
    }
    ~GlobalText()
    {
        if (memory_)
            GlobalFree(memory_);
    }
    GlobalText(const GlobalText&) = delete;
    GlobalText& operator=(const GlobalText&) = delete;

    HGLOBAL get() const { return memory_; }
    void handedOver() { memory_ = nullptr; }

private:
    HGLOBAL memory_;
};

} // namespace

Win32Timers::~Win32Timers()
{
    if (handles_.mainWindow && IsWindow(handles_.mainWindow)) {
        for (const auto& [id, tick] : ticks_)
            KillTimer(handles_.mainWindow, timerEvent(id));
        RemovePropA(handles_.mainWindow, TimersProperty);
    }
}

void Win32Timers::startTimer(TimerId id, std::uint32_t interval, std::function<void()> tick)
{
    if (!handles_.mainWindow)
        return;
    SetPropA(handles_.mainWindow, TimersProperty, this);
    ticks_[id] = std::move(tick);
    SetTimer(handles_.mainWindow, timerEvent(id), std::max<UINT>(interval, USER_TIMER_MINIMUM), onTimer);
}

void Win32Timers::stopTimer(TimerId id)
{
    if (ticks_.erase(id) && handles_.mainWindow)
        KillTimer(handles_.mainWindow, timerEvent(id));
}

void CALLBACK Win32Timers::onTimer(HWND window, UINT, UINT_PTR event, DWORD)
{
    auto* timers = static_cast<Win32Timers*>(GetPropA(window, TimersProperty));
    if (!timers || event == 0)
        return;
    const auto found = timers->ticks_.find(static_cast<TimerId>(event - 1));
    if (found == timers->ticks_.end())
        return;
    // A tick that stops or restarts its own timer replaces the function it runs in.
    const std::function<void()> tick = found->second;
    tick();
}

void Win32Clipboard::setText(std::string_view text)
{
    GlobalText memory(text);
    if (!memory.get() || !OpenClipboard(handles_.mainWindow))
        return;
    EmptyClipboard();
    if (SetClipboardData(CF_TEXT, memory.get()))
        memory.handedOver();
    CloseClipboard();
}

} // namespace kelvar
