// Every platform service as its recording fake, bundled for a shell under test, with the menus'
// and resources' contents as the real program has them where tests depend on them.
#pragma once

#include "resources/ResourceIds.h"
#include "shell/ShellPlatform.h"
#include "shell/ShellState.h"
#include "tests/support/CallLog.h"
#include "tests/support/FakeStateFiles.h"
#include "tests/support/RecordingFileDialogs.h"
#include "tests/support/RecordingImageLists.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/RecordingProgram.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/RecordingStatusBar.h"
#include "tests/support/RecordingTimers.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/ScriptedDialogs.h"

namespace kelvar {

struct ShellFakes {
    ShellFakes()
    {
        program.log = &log;
        window.log = &log;
        statusBar.log = &log;
        dialogs.log = &log;
        settings.log = &log;
        // Every reading passes the New-puzzle dialog's pump mark, so that each progress report
        // pumps and scripts can name their pumps by report.
        clock.step = 10;
        resources.strings[IDS_NO_PUZZLE_FITS_SETTINGS] = "No puzzle of this difficulty fits these settings";
    }

    CallLog log;
    RecordingProgram program;
    RecordingWindow window;
    RecordingMenu cellMenu;
    RecordingMenu settingsMenu;
    RecordingStatusBar statusBar;
    ScriptedDialogs dialogs;
    RecordingFileDialogs fileDialogs;
    RecordingMessageBoxes messageBoxes;
    RecordingKeyState keys;
    RecordingSettingsStore settings;
    FakeTickCount clock;
    RecordingResources resources;
    RecordingImageLoader imageLists;
    RecordingMenu gameMenu;
    RecordingTimers timers;
    RecordingClipboard clipboard;
    FixedCalendar calendar;
    FakeStateFiles stateFiles;
    RecordingPrinter printer;

    ShellPlatform services{program,   window,      cellMenu,     settingsMenu, statusBar,
                           dialogs,   fileDialogs, messageBoxes, keys,         settings,
                           clock,     resources,   imageLists,   gameMenu,     timers,
                           clipboard, calendar,    stateFiles,   printer};
};

} // namespace kelvar
