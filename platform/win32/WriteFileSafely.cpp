// The safe write on Windows: the temporary file is created with CREATE_NEW, so a name that is
// taken is never opened; FlushFileBuffers forces its data to disk before MoveFileExW puts it in
// place. A symbolic link is replaced itself here, not followed, and the file gets the folder's
// default attributes. A hard-linked target is copied into from the flushed temporary file instead.
#include "platform/WriteFileSafely.h"

#include "platform/win32/SystemMessage.h"
#include "platform/win32/WideText.h"

#include <cstdint>

#include <windows.h>

namespace kelvar {

namespace {

constexpr unsigned MaxAttempts = 100;

std::string folderPrefix(const std::string& path)
{
    return path.substr(0, path.find_last_of("/\\:") + 1);
}

FileWriteFailure failure(FileWriteFailure::Step step, DWORD error, std::size_t piece = 0)
{
    return {step, piece, systemMessage(error), {}};
}

FileWriteFailure refusal(const char* reason)
{
    return {FileWriteFailure::Opening, 0, reason, {}};
}

struct TargetExamined {
    std::optional<FileWriteFailure> refusal;
    DWORD links = 0; // 0 when there is no target
};

// A target that exists must be a disk file and no folder, and writable: the read-only attribute
// refuses it as an open for writing would. Reserved names such as CON and NUL open as character
// devices, so they are refused with every other kind of handle.
TargetExamined examine(const std::string& path)
{
    const HANDLE target =
        CreateFileW(wideOf(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (target == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return {};
        return {failure(FileWriteFailure::Opening, error)};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool disk =
        GetFileType(target) == FILE_TYPE_DISK && GetFileInformationByHandle(target, &information);
    CloseHandle(target);
    if (disk && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return {refusal("is a folder")};
    if (!disk)
        return {refusal("not a regular file")};
    if (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        return {refusal("Permission denied")};
    return {std::nullopt, information.nNumberOfLinks};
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

// Copies what is left of from into to.
bool copyRest(HANDLE from, HANDLE to)
{
    char buffer[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(from, buffer, sizeof buffer, &got, nullptr))
            return false;
        if (got == 0)
            return true;
        if (!writeAll(to, std::string_view(buffer, got)))
            return false;
    }
}

// Our temporary file, closed and deleted again unless it has been put in place or is kept.
class TemporaryFile {
public:
    TemporaryFile(std::string filePath, HANDLE fileHandle) : path(std::move(filePath)), handle(fileHandle) {}
    ~TemporaryFile()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        if (!placed && !kept)
            DeleteFileW(wideOf(path).c_str());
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
    bool kept = false;
};

// Another name of a hard-linked target would keep the old content after a move, so the target
// itself is rewritten from the finished temporary file, which is kept when that fails.
std::optional<FileWriteFailure> rewriteInPlace(TemporaryFile& temporary, const std::string& target)
{
    const HANDLE handle = CreateFileW(wideOf(target).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool rewritten = handle != INVALID_HANDLE_VALUE &&
                     SetFilePointer(temporary.handle, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
                     copyRest(temporary.handle, handle) && SetEndOfFile(handle) && FlushFileBuffers(handle);
    DWORD error = GetLastError();
    if (handle != INVALID_HANDLE_VALUE && !CloseHandle(handle) && rewritten) {
        rewritten = false;
        error = GetLastError();
    }
    if (rewritten)
        return std::nullopt;
    temporary.kept = true;
    FileWriteFailure kept = failure(FileWriteFailure::Rewriting, error);
    kept.reason += "; the new content is kept in " + temporary.path;
    kept.keptIn = temporary.path;
    return kept;
}

} // namespace

std::string temporaryPathFor(const std::string& target, unsigned attempt)
{
    const std::string folder = folderPrefix(target);
    return folder + temporaryNamePrefix(target.substr(folder.size())) + std::to_string(attempt) + ".tmp";
}

namespace {

std::uint64_t ticksOf(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// A write killed between making its temporary file and moving it leaves the file behind; the next
// write to the same target removes those that are plainly ours: files, no folders or links, at our
// names, older than LeftoverAgeSeconds.
void removeLeftovers(const std::string& target, const FILETIME& writeStart)
{
    constexpr std::uint64_t TicksPerSecond = 10000000; // FILETIME counts 100 ns
    const std::string folder = folderPrefix(target);
    const std::string prefix = temporaryNamePrefix(target.substr(folder.size()));
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(wideOf(folder + prefix + "*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const bool plainFile =
            !(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
        const std::string name = utf8Of(found.cFileName);
        if (plainFile && isTemporaryName(name, prefix) &&
            ticksOf(found.ftLastWriteTime) + LeftoverAgeSeconds * TicksPerSecond < ticksOf(writeStart))
            DeleteFileW(wideOf(folder + name).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

} // namespace

std::optional<FileWriteFailure> writeFileSafely(const std::string& path,
                                                std::span<const std::string_view> pieces)
{
    const TargetExamined target = examine(path);
    if (target.refusal)
        return target.refusal;

    FILETIME writeStart{};
    GetSystemTimeAsFileTime(&writeStart);
    std::optional<TemporaryFile> temporary;
    for (unsigned attempt = 1; !temporary; ++attempt) {
        std::string name = temporaryPathFor(path, attempt);
        const HANDLE handle = CreateFileW(wideOf(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD error = GetLastError();
        if (handle != INVALID_HANDLE_VALUE)
            temporary.emplace(std::move(name), handle);
        else if ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) || attempt == MaxAttempts)
            return failure(FileWriteFailure::Opening, error);
    }

    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!writeAll(temporary->handle, pieces[i]))
            return failure(FileWriteFailure::Writing, GetLastError(), i);
    if (!FlushFileBuffers(temporary->handle))
        return failure(FileWriteFailure::Finishing, GetLastError());
    if (target.links > 1)
        return rewriteInPlace(*temporary, path);
    if (!temporary->close())
        return failure(FileWriteFailure::Finishing, GetLastError());
    if (!MoveFileExW(wideOf(temporary->path).c_str(), wideOf(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return failure(FileWriteFailure::Replacing, GetLastError());
    temporary->placed = true;
    removeLeftovers(path, writeStart);
    return std::nullopt;
}

} // namespace kelvar
