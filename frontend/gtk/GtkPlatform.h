// Every GTK service the shell reaches, made and owned together, and handed over as the bundle.
#pragma once

#include "frontend/gtk/CairoImageLists.h"
#include "frontend/gtk/EmbeddedResources.h"
#include "frontend/gtk/GtkCommonDialogs.h"
#include "frontend/gtk/GtkDialogs.h"
#include "frontend/gtk/GtkMainWindow.h"
#include "frontend/gtk/GtkMenus.h"
#include "frontend/gtk/GtkPrinting.h"
#include "frontend/gtk/GtkProgram.h"
#include "frontend/gtk/GtkStateFiles.h"
#include "frontend/gtk/GtkSystemServices.h"
#include "frontend/gtk/KeyFileSettings.h"
#include "shell/ShellPlatform.h"

#include <string>

namespace kelvar {

struct ShellState;

// Needs gtk_init to have run.
class GtkPlatform {
public:
    GtkPlatform(std::string settingsPath, std::string stateFolder)
        : settings(std::move(settingsPath)), stateFiles(std::move(stateFolder))
    {
    }

    ShellPlatform services() { return services(clock); }
    // With another clock, which seeds the generation runs.
    ShellPlatform services(TickCount& seedClock);
    // The windows' signals reach this shell from now on.
    void attach(ShellState& shell);

    EmbeddedResources resources;
    GtkKeyState keys;
    GtkMainWindow window{keys};
    GtkMenus menus{resources.model(), window};
    GtkStatusLine statusBar{window};
    GtkModalDialogs dialogs{resources, window};
    GtkFileDialogs fileDialogs{window};
    GtkMessageBoxes messageBoxes{window};
    MonotonicTickCount clock;
    KeyFileSettings settings;
    CairoImageLoader imageLists{resources};
    GtkProgram program{window, menus, resources};
    GtkTimers timers;
    GtkClipboard clipboard;
    GtkStateFiles stateFiles;
    SystemCalendar calendar;
    GtkPrinter printer{window};
};

} // namespace kelvar
