// File dialogs through COMDLG32, message boxes through USER32.
#include "frontend/win32/Win32CommonDialogs.h"

#include <commdlg.h>

#include <array>

namespace kelvar {

namespace {

// Description and pattern of each filter, each ended by a null, and one more null after the last.
std::string filterString(std::span<const FileFilter> filters)
{
    std::string joined;
    for (const FileFilter& filter : filters) {
        joined.append(filter.description).push_back('\0');
        joined.append(filter.pattern).push_back('\0');
    }
    joined.push_back('\0');
    return joined;
}

using FileDialogFunction = BOOL(WINAPI*)(LPOPENFILENAMEA);

std::optional<std::string> askPath(const Win32Handles& handles, const FileDialogRequest& request,
                                   FileDialogFunction ask)
{
    const std::string filter = filterString(request.filters);
    const std::string title(request.title);
    const std::string defaultExtension(request.defaultExtension);
    std::array<char, MAX_PATH> path{};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    dialog.hwndOwner = handles.mainWindow;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = ofnFlags(request.flags);
    dialog.lpstrDefExt = defaultExtension.c_str();
    if (!ask(&dialog))
        return std::nullopt;
    return std::string(path.data());
}

} // namespace

DWORD ofnFlags(FileDialogFlags flags)
{
    return (flags & OverwritePrompt ? OFN_OVERWRITEPROMPT : 0) |
           (flags & PathMustExist ? OFN_PATHMUSTEXIST : 0) | (flags & FileMustExist ? OFN_FILEMUSTEXIST : 0) |
           (flags & NoReadOnlyReturn ? OFN_NOREADONLYRETURN : 0);
}

void Win32FileDialogs::askSavePath(const FileDialogRequest& request, PathChosen chosen)
{
    chosen(askPath(handles_, request, GetSaveFileNameA));
}

void Win32FileDialogs::askOpenPath(const FileDialogRequest& request, PathChosen chosen)
{
    chosen(askPath(handles_, request, GetOpenFileNameA));
}

void Win32MessageBoxes::showMessage(std::string_view text, std::string_view caption, MessageIcon,
                                    std::function<void()> closed)
{
    // Error is the only icon there is.
    MessageBoxA(handles_.mainWindow, std::string(text).c_str(), std::string(caption).c_str(), MB_ICONERROR);
    if (closed)
        closed();
}

} // namespace kelvar
