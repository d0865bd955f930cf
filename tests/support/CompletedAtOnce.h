// The results of the modal services whose front end runs a modal loop inside the call and so
// completes before it returns: the tests read them as return values.
#pragma once

#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "shell/NewPuzzleDialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kelvar {

inline int dialogResult(ModalDialogs& dialogs, DialogId id, DialogEvents events)
{
    std::optional<int> result;
    dialogs.runDialog(id, std::move(events), [&result](int ended) { result = ended; });
    EXPECT_TRUE(result.has_value()) << "the dialog did not complete";
    return result.value_or(DialogFailed);
}

inline int documentDialogResult(ModalDialogs& dialogs, DialogId id, ControlId view,
                                const HelpDocument& document, DialogEvents events)
{
    std::optional<int> result;
    dialogs.runDocumentDialog(id, view, document, std::move(events),
                              [&result](int ended) { result = ended; });
    EXPECT_TRUE(result.has_value()) << "the dialog did not complete";
    return result.value_or(DialogFailed);
}

inline std::optional<std::string> chosenPath(FileDialogs& dialogs, const FileDialogRequest& request,
                                             bool save)
{
    std::optional<std::optional<std::string>> result;
    const PathChosen chosen = [&result](std::optional<std::string> path) { result = std::move(path); };
    if (save)
        dialogs.askSavePath(request, chosen);
    else
        dialogs.askOpenPath(request, chosen);
    EXPECT_TRUE(result.has_value()) << "the file dialog did not complete";
    return result.value_or(std::nullopt);
}

// The New-puzzle dialog: whether it made a puzzle.
inline bool newPuzzle(ShellState& shell, bool autoStart)
{
    std::optional<bool> made;
    showNewPuzzleDialog(shell, autoStart, [&made](bool ok) { made = ok; });
    EXPECT_TRUE(made.has_value()) << "the dialog did not complete";
    return made.value_or(false);
}

} // namespace kelvar
