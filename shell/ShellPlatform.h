// Every service of the window system that the shell reaches, handed over as one bundle.
#pragma once

#include "platform/Calendar.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/ImageList.h"
#include "platform/KeyState.h"
#include "platform/Menu.h"
#include "platform/MessageBoxes.h"
#include "platform/Printer.h"
#include "platform/Program.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "platform/StateFiles.h"
#include "platform/StatusBar.h"
#include "platform/TickCount.h"
#include "platform/Timers.h"
#include "platform/Window.h"

namespace kelvar {

struct ShellPlatform {
    Program& program;
    Window& mainWindow;
    Menu& cellMenu;     // the Cell submenu, also the context menu
    Menu& settingsMenu; // holds the two switches' check marks
    StatusBar& statusBar;
    ModalDialogs& dialogs;
    FileDialogs& fileDialogs;
    MessageBoxes& messageBoxes;
    KeyState& keys;
    SettingsStore& settings;
    TickCount& clock;
    Resources& resources;
    ImageListLoader& imageLists;
    Menu& gameMenu; // holds Undo and Redo, greyed when there is nothing to undo or redo
    Timers& timers;
    Clipboard& clipboard;
    Calendar& calendar;     // the daily puzzle's date
    StateFiles& stateFiles; // the kept games
    Printer& printer;
};

} // namespace kelvar
