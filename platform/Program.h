// The program's life on a window system: its main window made, its messages run, and system
// libraries loaded for as long as a dialog needs them.
#pragma once

#include <memory>
#include <string_view>

namespace kelvar {

class LoadedLibrary {
public:
    virtual ~LoadedLibrary() = default; // releases the library
};

class Program {
public:
    virtual ~Program() = default;

    virtual bool registerMainWindowClass() = 0;
    // Without the table the program runs without accelerators.
    virtual void loadAccelerators() = 0;
    // Creates the main window, hidden, with its menu bar; afterwards the window and menu services
    // work.
    virtual bool createMainWindow() = 0;
    // Dispatches messages until the program is asked to quit; the exit code it was asked with.
    virtual int runMessageLoop() = 0;
    // Null when the library cannot be loaded.
    virtual std::unique_ptr<LoadedLibrary> loadLibrary(std::string_view name) = 0;
};

} // namespace kelvar
