// Support for the Win32 front end's tests, which run real windows under Wine: a fresh settings
// key for every test, the program's own module, and a main window over a recording procedure.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "frontend/win32/Win32Program.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kelvar {

// Removes HKEY_CURRENT_USER\Software\Kelvar with every value in it.
void deleteSettingsKey();

// Dispatches every message waiting for this thread.
void pumpWaitingMessages();

// Calls action from inside whatever modal loop runs, every 10 ms until it answers true (done).
class WhileModal {
public:
    explicit WhileModal(std::function<bool()> action);
    ~WhileModal();
    WhileModal(const WhileModal&) = delete;
    WhileModal& operator=(const WhileModal&) = delete;

private:
    static LRESULT CALLBACK timerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::function<bool()> action_;
    HWND timerWindow_;
};

// The visible top-level window of this thread with the given title, or none.
HWND findThreadWindow(const std::string& title);

// The dialog box that this thread shows, or none.
HWND threadDialog();

// A text of a window or control, in UTF-8.
std::string windowText(HWND window);
// The text of a status bar's first part.
std::string statusText(HWND statusBar);

class Win32Test : public testing::Test {
protected:
    Win32Test()
    {
        deleteSettingsKey();
        handles.instance = GetModuleHandleA(nullptr);
    }
    ~Win32Test() override { deleteSettingsKey(); }

    Win32Handles handles;
};

// What the main window's test procedure saw.
struct MainWindowMessages {
    std::vector<UINT> messages;
    std::vector<WORD> commands; // the low words of WM_COMMAND
};

// The program's main window made through the real class registration and creation, over a window
// procedure that records its messages and leaves them to DefWindowProcW.
class RecordedMainWindow : public Win32Test {
protected:
    RecordedMainWindow();
    ~RecordedMainWindow() override;

    static LRESULT CALLBACK recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    MainWindowMessages seen;
    Win32Program program{handles, recordingProcedure};
};

} // namespace kelvar
