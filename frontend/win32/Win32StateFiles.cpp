#include "frontend/win32/Win32StateFiles.h"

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
    const std::unique_ptr<wchar_t, TaskMemoryFree> folder(found);
    if (FAILED(result) || !folder)
        return {};
    BOOL lossy = FALSE;
    const int size =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, folder.get(), -1, nullptr, 0, nullptr, &lossy);
    if (size <= 1 || lossy)
        return {};
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, folder.get(), -1, narrow.data(), size, nullptr,
                        nullptr);
    narrow.resize(static_cast<std::size_t>(size - 1));
    return narrow + "\\Kelvar";
}

} // namespace kelvar
