// The program's life on GTK, its status bar and its clock.
#pragma once

#include "platform/Program.h"
#include "platform/StatusBar.h"
#include "platform/TickCount.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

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
    // The first part is the bar's own message; the others are labels beside it in its message
    // area. With one part GTK places and sizes it.
    void setParts(std::span<const int> widths) override;
    void setText(int part, std::string_view text) override;
    int height() const override;
    // Measured in the message label's font, with the bar's padding.
    int textWidth(std::string_view text) const override;
    // The rows under the bar; while there are any, the bar's accessible name is their line.
    void setLowerText(std::string_view text) override;

private:
    GtkWidget* messageArea() const;
    void nameForScreenReaders();

    GtkMainWindow& window_;
    std::vector<GtkWidget*> otherParts_; // owned by the bar
    std::string message_;                // the first part's text
    std::string lowerLine_;              // the rows under the bar, on one line
    bool namedByProgram_ = false;        // once rows have shown, the program keeps the bar's name
};

// Milliseconds of the monotonic clock, which no change of the wall clock moves.
class MonotonicTickCount : public TickCount {
public:
    std::uint32_t ticks() override;
};

} // namespace kelvar
