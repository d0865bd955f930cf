// The program's main window on a window system.
#pragma once

namespace kelvar {

class Program {
public:
    virtual ~Program() = default;

    // Creates the main window, hidden, with its menu bar and its accelerators; afterwards the
    // window and menu services work. False when it cannot be made.
    virtual bool createMainWindow() = 0;
};

} // namespace kelvar
