// Support for the tests that run the GTK front end in this process: the platform over a fake
// clock, steps played from GTK's own loop while the program or a dialog runs, and the widgets
// read back.
#pragma once

#include "TestFolder.h"
#include "frontend/gtk/GtkPlatform.h"
#include "shell/ShellState.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelvar {

// Starts GTK once, on $DISPLAY; false without a display.
bool startGtk(int* argc, char*** argv);
bool gtkStarted();

// One step of what a user does; it is tried again and again until it returns true.
using Step = std::function<bool()>;

class GtkTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeSettings(const std::string& text);
    // Settings under which no layout search was seen to finish, even restarted from seed after
    // seed, so that a test can act during a run.
    void startLongRuns();
    // Plays the steps in order from GTK's loop, each until it is done. Steps that take longer
    // than the limit fail the test and end the process, which is all a stuck modal loop allows.
    void play(std::vector<Step> steps);
    // Runs action from GTK's loop once the current step has returned: for what runs a modal loop,
    // during which the next steps must go on.
    static void soon(std::function<void()> action);
    // Makes the hidden main window as the program does before its first dialog.
    void makeMainWindow();

    GtkDialogControls* dialog() const { return platform->dialogs.running(); }
    // The main window's loop, for runProgram.
    std::function<int()> messageLoop()
    {
        return [this] { return platform->program.runMessageLoop(); };
    }
    GtkWidget* control(ControlId id) const;
    std::string buttonText(ControlId id) const;
    std::string labelText(ControlId id) const;
    std::string statusText() const;
    bool mainWindowShown() const;
    // The menu item whose label (with its underscores) is label, searched through every menu.
    GtkWidget* menuItem(const std::string& label) const;
    void click(ControlId id) const;

    TestFolder folder;
    std::string settingsPath = folder.path("config") + "/kelvar/settings.ini";
    std::string stateFolder = folder.path("state") + "/kelvar";
    FakeTickCount clock;
    std::unique_ptr<GtkPlatform> platform;
    std::unique_ptr<ShellState> shell;

private:
    static gboolean tick(gpointer self);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    gint64 deadline_ = 0;
    guint timer_ = 0;
};

} // namespace kelvar
