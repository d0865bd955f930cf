// A program whose steps only record: the main window, able to fail on request, and a message loop
// for runProgram.
#pragma once

#include "platform/Program.h"
#include "tests/support/CallLog.h"

#include <functional>
#include <string>

namespace kelvar {

class RecordingProgram : public Program {
public:
    bool createMainWindow() override
    {
        logCall(log, "create window");
        return !failCreateWindow;
    }
    int runMessageLoop()
    {
        logCall(log, "message loop");
        if (whileRunning)
            whileRunning();
        return exitCode;
    }
    std::function<int()> messageLoop()
    {
        return [this] { return runMessageLoop(); };
    }

    bool failCreateWindow = false;
    int exitCode = 0;                   // what the quit message carries
    std::function<void()> whileRunning; // the user's session inside the loop
    CallLog* log = nullptr;
};

} // namespace kelvar
