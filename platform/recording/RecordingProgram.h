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
    std::unique_ptr<LoadedLibrary> loadLibrary(std::string_view name) override
    {
        logCall(log, "load " + std::string(name));
        if (failLibrary)
            return nullptr;
        return std::make_unique<Library>(*this);
    }

    bool failRegister = false;
    bool failCreateWindow = false;
    bool failLibrary = false;
    int exitCode = 0;                   // what the quit message carries
    std::function<void()> whileRunning; // the user's session inside the loop
    int librariesLoaded = 0;            // loaded and not yet released
    CallLog* log = nullptr;

private:
    struct Library : LoadedLibrary {
        explicit Library(RecordingProgram& program) : owner(program) { ++owner.librariesLoaded; }
        ~Library() override
        {
            --owner.librariesLoaded;
            logCall(owner.log, "free library");
        }
        RecordingProgram& owner;
    };
};

} // namespace kelvar
