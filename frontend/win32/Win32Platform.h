// Every Win32 service of the program, made before the main window and alive for the whole run,
// and the bundle of them that the shell takes.
#pragma once

#include "frontend/win32/MainWindowProc.h"
#include "frontend/win32/Win32CommonDialogs.h"
#include "frontend/win32/Win32Dialogs.h"
#include "frontend/win32/Win32Handles.h"
#include "frontend/win32/Win32ImageLists.h"
#include "frontend/win32/Win32Printing.h"
#include "frontend/win32/Win32Program.h"
#include "frontend/win32/Win32Resources.h"
#include "frontend/win32/Win32Settings.h"
#include "frontend/win32/Win32StateFiles.h"
#include "frontend/win32/Win32StatusBar.h"
#include "frontend/win32/Win32SystemServices.h"
#include "frontend/win32/Win32SystemState.h"
#include "frontend/win32/Win32Window.h"
#include "platform/FolderStateFiles.h"
#include "shell/ShellPlatform.h"

namespace kelvar {

// The services keep references to handles, so it is declared first: it is built before them and
// destroyed after them, and program's destructor still reads the main window from it. A copy's
// services would go on referring to the original's handles, hence no copying.
struct Win32Platform {
    explicit Win32Platform(HINSTANCE instance, std::string stateFolder = defaultStateFolder())
        : stateFiles(std::move(stateFolder))
    {
        // The members are already built when this runs, so a service's constructor would still
        // find a null instance here; it may keep the reference but not use the handle.
        handles.instance = instance;
    }
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    // The services with another clock, for runs whose seeds a test chooses.
    ShellPlatform services(TickCount& seedClock)
    {
        // The order is the one ShellPlatform takes. The three menus share a type, so swapping two
        // of them would still compile.
        return {program,      window,    cellMenu, settingsMenu, statusBar, dialogs,    fileDialogs,
                messageBoxes, keys,      settings, seedClock,    resources, imageLists, gameMenu,
                timers,       clipboard, calendar, stateFiles,   printer};
    }
    ShellPlatform services() { return services(clock); }

    Win32Handles handles;
    Win32Program program{handles, mainWindowProc};
    Win32Window window{handles};
    // The menus are given as member pointers because their handles are null until createMainWindow
    // fills them in.
    Win32Menu gameMenu{handles, &Win32Handles::gameMenu};
    Win32Menu cellMenu{handles, &Win32Handles::cellMenu};
    Win32Menu settingsMenu{handles, &Win32Handles::settingsMenu};
    Win32StatusBar statusBar{handles};
    Win32ModalDialogs dialogs{handles};
    Win32Settings settings;
    // Takes settings, which therefore has to be declared above it.
    Win32FileDialogs fileDialogs{handles, settings};
    Win32MessageBoxes messageBoxes{handles};
    Win32KeyState keys;
    Win32TickCount clock;
    Win32Resources resources{handles};
    Win32ImageLoader imageLists{handles};
    Win32Timers timers{handles};
    Win32Clipboard clipboard{handles};
    SystemCalendar calendar;
    FolderStateFiles stateFiles;
    Win32Printer printer{handles};
};

} // namespace kelvar
