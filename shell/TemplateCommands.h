// The two template commands: Save Template writes the board's pattern, and loading a template
// makes it the new puzzle. Both ask for the file with a dialog and show any failure in a box.
#pragma once

#include "board/AppState.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "shell/ShellPlatform.h"

namespace kelvar {

// The services beside the board's that the template commands reach.
struct TemplatePlatform {
    FileDialogs& fileDialogs;
    MessageBoxes& messageBoxes;
};

inline TemplatePlatform templatePlatform(const ShellPlatform& platform)
{
    return {platform.fileDialogs, platform.messageBoxes};
}

// Writes the pattern of currentBoard, which must exist; changes nothing in memory.
void saveTemplate(const AppState& state, TemplatePlatform& platform);

// True when a template was read and filled at level: then it is currentLayout and its board
// currentBoard. False when the dialog was cancelled, the file refused or its pattern has no
// puzzle of the level (each shown in a box); then nothing changed.
bool loadTemplate(AppState& state, TemplatePlatform& platform, PuzzleLevel level = PuzzleLevel::Any);

// The box for a pattern that has no puzzle of the difficulty asked for (templates, Fill Again).
void showNoPuzzleOfDifficulty(TemplatePlatform& platform);

} // namespace kelvar
