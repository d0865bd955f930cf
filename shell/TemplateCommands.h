// The two template commands: Save Template writes the board's pattern, and loading a template
// makes it the new puzzle. Both ask for the file with a dialog and show any failure in a box; each
// goes on once the dialog or the box has closed.
#pragma once

#include "board/AppState.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "shell/ShellPlatform.h"

#include <functional>
#include <string>

namespace kelvar {

// The services beside the board's that the template commands reach.
struct TemplatePlatform {
    FileDialogs& fileDialogs;
    MessageBoxes& messageBoxes;
    Resources& resources; // the texts' translations
};

inline TemplatePlatform templatePlatform(const ShellPlatform& platform)
{
    return {platform.fileDialogs, platform.messageBoxes, platform.resources};
}

// Whether a template became the puzzle.
using TemplateLoaded = std::function<void(bool loaded)>;

// Writes the pattern that currentBoard has when the path is chosen; it must exist then. Changes
// nothing in memory. state must outlive the file dialog.
void saveTemplate(const AppState& state, const TemplatePlatform& platform);

// loaded(true) when a template was read and filled at level: then it is currentLayout and its
// board currentBoard. loaded(false) when the dialog was cancelled, the file refused or its pattern
// has no puzzle of the level (each shown in a box, closed by then); then nothing changed.
void loadTemplate(AppState& state, const TemplatePlatform& platform, PuzzleLevel level,
                  TemplateLoaded loaded);
// As loadTemplate, for the template file at path.
void loadTemplateFile(AppState& state, const TemplatePlatform& platform, PuzzleLevel level,
                      const std::string& path, const TemplateLoaded& loaded);

// The box for a pattern that has no puzzle of the difficulty asked for (templates, Fill Again).
void showNoPuzzleOfDifficulty(const TemplatePlatform& platform, std::function<void()> closed = {});

} // namespace kelvar
