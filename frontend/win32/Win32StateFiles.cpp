/*
 * Asks the shell for the user's local application data folder and returns it as a UTF-8 path with
 * the program's subfolder appended, without creating that subfolder.
 */
#include "frontend/win32/Win32StateFiles.h"

#include "platform/win32/WideText.h"

#include <memory>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace kelvar {

namespace {

struct TaskMemoryFree {
    void operator()(wchar_t* text) const { CoTaskMemFree(text); }
};

} // namespace

std::string defaultStateFolder()
{
    wchar_t* found = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &found);
    // Takes ownership before the result is checked, because the shell's buffer must be freed even
    // when the call fails.
    const std::unique_ptr<wchar_t, TaskMemoryFree> folder(found);
    if (FAILED(result) || !folder || !*folder)
        return {};
    return utf8Of(folder.get()) + "\\Kelvar";
}

} // namespace kelvar
