// A program whose steps only record: the window class, accelerators, main window, message loop
// and libraries, each able to fail on request.
#pragma once

#include "platform/Program.h"
#include "platform/recording/CallLog.h"

#include <functional>
#include <string>

namespace kelvar {

class RecordingProgram : public Program {
public:
    bool registerMainWindowClass() override
    {
        logCall(log, "register class");
        return !failRegister;
    }
    void loadAccelerators() override { logCall(log, "load accelerators"); }
    bool createMainWindow() override
    {
        logCall(log, "create window");
        return !failCreateWindow;
    }
    int runMessageLoop() override
    {
        logCall(log, "message loop");
        if (whileRunning)
            whileRunning();
        return exitCode;
    }

    bool failRegister = false;
    bool failCreateWindow = false;
    int exitCode = 0;                   // what the quit message carries
    std::function<void()> whileRunning; // the user's session inside the loop
    CallLog* log = nullptr;
};

} // namespace kelvar
