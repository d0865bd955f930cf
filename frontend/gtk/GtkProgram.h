// The program's life on GTK, its status bar and its clock.
#pragma once

#include "platform/Program.h"
#include "platform/StatusBar.h"
#include "platform/TickCount.h"

namespace kelvar {

class EmbeddedResources;
class GtkMainWindow;
class GtkMenus;

class GtkProgram : public Program {
public:
    GtkProgram(GtkMainWindow& window, GtkMenus& menus, const EmbeddedResources& resources)
        : window_(window), menus_(menus), resources_(resources)
    {
    }

    // With the accelerators of the menus.
    bool createMainWindow() override;
    // Runs the main window's loop until the window closes; the exit code.
    int runMessageLoop();

private:
    GtkMainWindow& window_;
    GtkMenus& menus_;
    const EmbeddedResources& resources_;
};

class GtkStatusLine : public StatusBar {
public:
    explicit GtkStatusLine(GtkMainWindow& window) : window_(window) {}

    bool create(std::string_view text) override;
    bool exists() const override;
    // GTK places and sizes the bar itself, in one part.
    void setParts(int, int) override {}
    void setText(std::string_view text) override;
    int height() const override;

private:
    GtkMainWindow& window_;
};

// Milliseconds of the monotonic clock, which no change of the wall clock moves.
class MonotonicTickCount : public TickCount {
public:
    std::uint32_t ticks() override;
};

} // namespace kelvar
