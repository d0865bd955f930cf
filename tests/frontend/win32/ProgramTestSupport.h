// The whole program in-process, as WinMain runs it: the Win32 services, a shell state over them
// whose clock the test scripts, and helpers that watch and click the real New-puzzle dialog.
#pragma once

#include "Win32TestSupport.h"

#include "frontend/win32/Win32Platform.h"
#include "shell/ShellState.h"
#include "tests/support/TestFolder.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kelvar {

// A tick count that answers now and then moves on by step; onReading runs at every reading,
// before it answers. Each reading passes the New-puzzle dialog's 10 ms pump mark by default, so
// that a run handles its messages at every progress report.
class ScriptedClock : public TickCount {
public:
    std::uint32_t ticks() override
    {
        ++readings;
        if (onReading)
            onReading(readings);
        const std::uint32_t reading = now;
        now += step;
        return reading;
    }

    std::uint32_t now = 1;
    std::uint32_t step = 10;
    int readings = 0;
    std::function<void(int reading)> onReading;
};

// Watches the progress bar of the open New-puzzle dialog: every range set (one per run) and every
// position set, each handed to its callback as it happens.
class ProgressBarSpy {
public:
    explicit ProgressBarSpy(HWND dialog);
    ~ProgressBarSpy();
    ProgressBarSpy(const ProgressBarSpy&) = delete;
    ProgressBarSpy& operator=(const ProgressBarSpy&) = delete;

    std::vector<int> ranges;
    std::vector<int> positions;
    std::function<void(int run)> onRange; // run from 1
    std::function<void(int run, int position)> onPosition;

private:
    static LRESULT CALLBACK watch(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);

    HWND bar_;
    WNDPROC original_;
};

// Clicks a button through its own control, as the mouse would; the click arrives when the
// dialog's messages are next handled.
void postClick(HWND dialog, int button);

// The values of the settings key, written before the program reads them.
void storeSettings(std::initializer_list<std::pair<const char*, DWORD>> values);
// A value of the settings key, if it exists.
std::optional<DWORD> storedSetting(const char* name);
int storedValueCount();

// Settings whose layout searches run for a long time with any seed.
void storeSlowSettings();

class ProgramTest : public Win32Test {
protected:
    ProgramTest() { platform.program.setWindowData(&windowData); }
    ~ProgramTest() override;

    HWND mainWindow() const { return platform.handles.mainWindow; }
    HWND statusBar() const { return platform.handles.statusBar; }
    HMENU cellMenu() const { return platform.handles.cellMenu; }

    TestFolder stateFolder;
    Win32Platform platform{GetModuleHandleA(nullptr), stateFolder.path("state")};
    ScriptedClock clock;
    ShellState shell{platform.services(clock)};
    MainWindowData windowData{shell};
};

} // namespace kelvar
