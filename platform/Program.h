// The program's life on a window system: its main window made and its messages run.
#pragma once

namespace kelvar {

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
};

} // namespace kelvar
