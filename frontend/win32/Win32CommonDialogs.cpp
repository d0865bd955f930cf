// File dialogs through COMDLG32 with their starting folder, message boxes through USER32; the
// wide calls, so that any file name and text passes.
#include "frontend/win32/Win32CommonDialogs.h"

#include "platform/win32/WideText.h"

#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <array>

namespace kelvar {

namespace {

// Description and pattern of each filter, each ended by a null, and one more null after the last.
std::wstring filterString(std::span<const FileFilter> filters)
{
    std::wstring joined;
    for (const FileFilter& filter : filters) {
        joined.append(wideOf(filter.description)).push_back(L'\0');
        joined.append(wideOf(filter.pattern)).push_back(L'\0');
    }
    joined.push_back(L'\0');
    return joined;
}

// The user's Documents folder; empty when the system has none, which leaves the choice to the
// dialog.
std::wstring documentsFolder()
{
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)))
        folder = path;
    CoTaskMemFree(path);
    return folder;
}

using FileDialogFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);

} // namespace

std::wstring folderOfChosenFile(std::wstring_view path, std::size_t nameOffset)
{
    std::wstring_view folder = path.substr(0, std::min(nameOffset, path.size()));
    // A drive's root keeps its backslash: "C:" alone is the drive's current folder.
    if (folder.size() > 3 && (folder.ends_with(L'\\') || folder.ends_with(L'/')))
        folder.remove_suffix(1);
    return std::wstring(folder);
}

DWORD ofnFlags(FileDialogFlags flags)
{
    // Each bit is mapped by itself, so OverwritePrompt with PathMustExist gives both OFN_ flags,
    // and a bit not named here is dropped.
    return (flags & OverwritePrompt ? OFN_OVERWRITEPROMPT : 0) |
           (flags & PathMustExist ? OFN_PATHMUSTEXIST : 0) | (flags & FileMustExist ? OFN_FILEMUSTEXIST : 0) |
           (flags & NoReadOnlyReturn ? OFN_NOREADONLYRETURN : 0);
}

std::wstring Win32FileDialogs::startFolder()
{
    if (const auto key = settings_.openForReading())
        if (const std::optional<std::string> folder = key->getText(LastFolderSetting);
            folder && !folder->empty())
            return wideOf(*folder);
    return documentsFolder();
}

std::optional<std::string> Win32FileDialogs::askPath(const FileDialogRequest& request, bool save)
{
    const std::wstring filter = filterString(request.filters);
    const std::wstring title = wideOf(request.title);
    const std::wstring defaultExtension = wideOf(request.defaultExtension);
    const std::wstring initialFolder = startFolder();
    std::array<wchar_t, MAX_PATH> path{};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
    dialog.hwndOwner = handles_.mainWindow;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = ofnFlags(request.flags);
    dialog.lpstrDefExt = defaultExtension.c_str();
    const FileDialogFunction ask = save ? GetSaveFileNameW : GetOpenFileNameW;
    if (!ask(&dialog))
        return std::nullopt;
    const std::wstring_view chosen(path.data());
    if (const auto key = settings_.createForWriting())
        key->setText(LastFolderSetting, utf8Of(folderOfChosenFile(chosen, dialog.nFileOffset)));
    return utf8Of(chosen);
}

void Win32FileDialogs::askSavePath(const FileDialogRequest& request, PathChosen chosen)
{
    chosen(askPath(request, true));
}

void Win32FileDialogs::askOpenPath(const FileDialogRequest& request, PathChosen chosen)
{
    chosen(askPath(request, false));
}

void Win32MessageBoxes::showMessage(std::string_view text, std::string_view caption, MessageIcon,
                                    std::function<void()> closed)
{
    // Error is the only icon there is.
    MessageBoxW(handles_.mainWindow, wideOf(text).c_str(), wideOf(caption).c_str(), MB_ICONERROR);
    if (closed)
        closed();
}

} // namespace kelvar
