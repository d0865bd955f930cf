// The common file dialogs and message boxes, owned by the main window: each runs its modal loop
// and completes before it returns.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

// The OFN_ flags that the request's flags stand for.
DWORD ofnFlags(FileDialogFlags flags);

// The folder of the file that a dialog gave back, its name starting at nameOffset, without the
// last backslash except at a drive's root.
std::wstring folderOfChosenFile(std::wstring_view path, std::size_t nameOffset);

// The text setting that holds the folder of the last file chosen in a file dialog.
constexpr std::string_view LastFolderSetting = "Last Folder";

// Both dialogs open in the folder of the file chosen last in either, and in the user's Documents
// folder until a file was chosen; the folder is kept in the settings once one was.
class Win32FileDialogs : public FileDialogs {
public:
    Win32FileDialogs(const Win32Handles& handles, SettingsStore& settings)
        : handles_(handles), settings_(settings)
    {
    }

    void askSavePath(const FileDialogRequest& request, PathChosen chosen) override;
    void askOpenPath(const FileDialogRequest& request, PathChosen chosen) override;

private:
    std::wstring startFolder();
    std::optional<std::string> askPath(const FileDialogRequest& request, bool save);

    const Win32Handles& handles_;
    SettingsStore& settings_;
};

class Win32MessageBoxes : public MessageBoxes {
public:
    explicit Win32MessageBoxes(const Win32Handles& handles) : handles_(handles) {}

    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                     std::function<void()> closed) override;

private:
    const Win32Handles& handles_;
};

} // namespace kelvar
