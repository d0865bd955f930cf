// Opening regular files on Windows: the handle must be a disk file, which refuses the reserved
// device names (CON, NUL, ...) and pipes; folders do not open without backup semantics. The
// handle then becomes a C stream.
#include "platform/OpenRegularFile.h"

#include "platform/win32/SystemMessage.h"
#include "platform/win32/WideText.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace kelvar {

RegularFile openRegularFile(const std::string& path)
{
    const std::wstring name = wideOf(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {nullptr, "is a folder"};
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {nullptr, systemMessage(GetLastError())};
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return {nullptr, "not a regular file"};
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        return {nullptr, "cannot open the file"};
    }
    FileHandle file(_fdopen(descriptor, "rb"));
    if (!file) {
        _close(descriptor); // closes the handle with it
        return {nullptr, "cannot open the file"};
    }
    return {std::move(file), {}};
}

} // namespace kelvar
