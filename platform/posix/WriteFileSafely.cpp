// The safe write on POSIX systems: the temporary file is created with O_EXCL and O_NOFOLLOW, so a
// name that is taken, even by a dangling link, is never opened; its data reaches the disk before
// rename puts it in place, and the folder is synced after.
#include "platform/WriteFileSafely.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvar {

namespace {

constexpr unsigned MaxAttempts = 100;
constexpr int MaxLinks = 40; // the kernel's own limit while it resolves a path

FileWriteFailure failure(FileWriteFailure::Step step, int error, std::size_t piece = 0)
{
    return {step, piece, std::strerror(error)};
}

// The folder part of path with its final slash, or nothing for a bare name.
std::string folderPrefix(const std::string& path)
{
    return path.substr(0, path.find_last_of('/') + 1);
}

// The end of path's chain of symbolic links, where a write through path lands; the name itself
// when it is no link or does not exist. Nothing when the chain cannot be followed (errno says why).
std::optional<std::string> followLinks(std::string path)
{
    for (int followed = 0; followed < MaxLinks; ++followed) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        char link[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), link, sizeof link);
        if (length < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(length) == sizeof link) {
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        const std::string to(link, static_cast<std::size_t>(length));
        path = to.starts_with('/') ? to : folderPrefix(path) + to;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Syncing the folder makes the rename last; the file is in place whatever it answers, and some
// file systems do not sync folders at all.
void syncFolder(const std::string& file)
{
    const std::string folder = folderPrefix(file);
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

// Our temporary file, closed and removed again unless it has been put in place.
class TemporaryFile {
public:
    TemporaryFile(std::string path, int handle) : path(std::move(path)), handle(handle) {}
    ~TemporaryFile()
    {
        if (handle >= 0)
            ::close(handle);
        if (!placed)
            unlink(path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool close()
    {
        const int closing = handle;
        handle = -1;
        return ::close(closing) == 0;
    }

    const std::string path;
    int handle;
    bool placed = false;
};

} // namespace

std::string temporaryPathFor(const std::string& target, unsigned attempt)
{
    const std::string folder = folderPrefix(target);
    return folder + "." + target.substr(folder.size()) + "." + std::to_string(attempt) + ".tmp";
}

std::optional<FileWriteFailure> writeFileSafely(const std::string& path,
                                                std::span<const std::string_view> pieces)
{
    if (path.empty()) // would name a temporary file in the working folder
        return failure(FileWriteFailure::Opening, ENOENT);
    const std::optional<std::string> target = followLinks(path);
    if (!target)
        return failure(FileWriteFailure::Opening, errno);
    struct stat status {};
    const bool exists = lstat(target->c_str(), &status) == 0;
    if (!exists && errno != ENOENT)
        return failure(FileWriteFailure::Opening, errno);
    if (exists && !S_ISREG(status.st_mode))
        return FileWriteFailure{FileWriteFailure::Opening, 0, "not a regular file"};

    std::optional<TemporaryFile> temporary;
    for (unsigned attempt = 1; !temporary; ++attempt) {
        std::string name = temporaryPathFor(*target, attempt);
        const int handle = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle >= 0)
            temporary.emplace(std::move(name), handle);
        else if (errno != EEXIST || attempt == MaxAttempts)
            return failure(FileWriteFailure::Opening, errno);
    }
    if (exists && fchmod(temporary->handle, status.st_mode & 07777) != 0)
        return failure(FileWriteFailure::Opening, errno);

    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!writeAll(temporary->handle, pieces[i]))
            return failure(FileWriteFailure::Writing, errno, i);
    if (fsync(temporary->handle) != 0 || !temporary->close())
        return failure(FileWriteFailure::Finishing, errno);
    if (rename(temporary->path.c_str(), target->c_str()) != 0)
        return failure(FileWriteFailure::Replacing, errno);
    temporary->placed = true;
    syncFolder(*target);
    return std::nullopt;
}

} // namespace kelvar
