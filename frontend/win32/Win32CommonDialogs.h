// The common file dialogs and message boxes, owned by the main window: each runs its modal loop
// and completes before it returns.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"

namespace kelvar {

// The OFN_ flags that the request's flags stand for.
DWORD ofnFlags(FileDialogFlags flags);

class Win32FileDialogs : public FileDialogs {
public:
    explicit Win32FileDialogs(const Win32Handles& handles) : handles_(handles) {}

    void askSavePath(const FileDialogRequest& request, PathChosen chosen) override;
    void askOpenPath(const FileDialogRequest& request, PathChosen chosen) override;

private:
    const Win32Handles& handles_;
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
