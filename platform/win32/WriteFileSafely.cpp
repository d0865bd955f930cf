// The safe write on Windows: the temporary file is created with CREATE_NEW, so a name that is
// taken is never opened; FlushFileBuffers forces its data to disk before MoveFileExA puts it in
// place. A symbolic link is replaced itself here, not followed, and the file gets the folder's
// default attributes.
#include "platform/WriteFileSafely.h"

#include <windows.h>

namespace kelvar {

namespace {

constexpr unsigned MaxAttempts = 100;

FileWriteFailure failure(FileWriteFailure::Step step, DWORD error, std::size_t piece = 0)
{
    char text[256] = "";
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                  0, text, sizeof text, nullptr);
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == '.'))
        --length;
    return {step, piece, length > 0 ? std::string(text, length) : "error " + std::to_string(error)};
}

// A target that exists must be a disk file and no folder. Reserved names such as CON and NUL
// open as character devices, so they are refused with every other kind of handle.
std::optional<FileWriteFailure> refusalOf(const std::string& path)
{
    const HANDLE target = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (target == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return std::nullopt;
        return failure(FileWriteFailure::Opening, error);
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool regular = GetFileType(target) == FILE_TYPE_DISK &&
                         GetFileInformationByHandle(target, &information) &&
                         !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(target);
    if (regular)
        return std::nullopt;
    return FileWriteFailure{FileWriteFailure::Opening, 0, "not a regular file"};
}

bool writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr))
            return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// Our temporary file, closed and deleted again unless it has been put in place.
class TemporaryFile {
public:
    TemporaryFile(std::string path, HANDLE handle) : path(std::move(path)), handle(handle) {}
    ~TemporaryFile()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        if (!placed)
            DeleteFileA(path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool close()
    {
        const HANDLE closing = handle;
        handle = INVALID_HANDLE_VALUE;
        return CloseHandle(closing) != 0;
    }

    const std::string path;
    HANDLE handle;
    bool placed = false;
};

} // namespace

std::string temporaryPathFor(const std::string& target, unsigned attempt)
{
    const std::string folder = target.substr(0, target.find_last_of("/\\:") + 1);
    return folder + "." + target.substr(folder.size()) + "." + std::to_string(attempt) + ".tmp";
}

std::optional<FileWriteFailure> writeFileSafely(const std::string& path,
                                                std::span<const std::string_view> pieces)
{
    if (std::optional<FileWriteFailure> refusal = refusalOf(path))
        return refusal;

    std::optional<TemporaryFile> temporary;
    for (unsigned attempt = 1; !temporary; ++attempt) {
        std::string name = temporaryPathFor(path, attempt);
        const HANDLE handle =
            CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD error = GetLastError();
        if (handle != INVALID_HANDLE_VALUE)
            temporary.emplace(std::move(name), handle);
        else if ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) || attempt == MaxAttempts)
            return failure(FileWriteFailure::Opening, error);
    }

    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!writeAll(temporary->handle, pieces[i]))
            return failure(FileWriteFailure::Writing, GetLastError(), i);
    if (!FlushFileBuffers(temporary->handle) || !temporary->close())
        return failure(FileWriteFailure::Finishing, GetLastError());
    if (!MoveFileExA(temporary->path.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return failure(FileWriteFailure::Replacing, GetLastError());
    temporary->placed = true;
    return std::nullopt;
}

} // namespace kelvar
