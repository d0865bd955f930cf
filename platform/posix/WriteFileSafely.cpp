// The safe write on POSIX systems: the temporary file is created with O_EXCL and O_NOFOLLOW, so a
// name that is taken, even by a dangling link, is never opened; its data reaches the disk before
// rename puts it in place, and the folder is synced after. A hard-linked target is copied into
// from the synced temporary file instead.
#include "platform/WriteFileSafely.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvar {

namespace {

constexpr unsigned MaxAttempts = 100;
constexpr int MaxLinks = 40; // the kernel's own limit while it resolves a path

FileWriteFailure failure(FileWriteFailure::Step step, int error, std::size_t piece = 0)
{
    return {step, piece, std::strerror(error), {}};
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
        path = to.starts_with('/') ? to : folderPrefix(path).append(to);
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

// Copies what is left of from into to.
bool copyRest(int from, int to)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        if (!writeAll(to, std::string_view(buffer, static_cast<std::size_t>(got))))
            return false;
    }
}

// Our temporary file, closed and removed again unless it has been put in place or is kept.
class TemporaryFile {
public:
    TemporaryFile(std::string filePath, int fileHandle) : path(std::move(filePath)), handle(fileHandle) {}
    ~TemporaryFile()
    {
        if (handle >= 0)
            ::close(handle);
        if (!placed && !kept)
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
    bool kept = false;
};

// Another name of a hard-linked target would keep the old content after a rename, so the target
// itself is rewritten from the finished temporary file, which is kept when that fails. The target
// is opened without truncating it, so that a file swapped in at its name since it was examined is
// found before anything of it is cut.
std::optional<FileWriteFailure> rewriteInPlace(TemporaryFile& temporary, const std::string& target,
                                               const struct stat& examined)
{
    std::string reason;
    const int handle = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (handle < 0 || fstat(handle, &status) != 0)
        reason = std::strerror(errno); // NOLINT(bugprone-branch-clone): errno of the call that failed
    else if (status.st_dev != examined.st_dev || status.st_ino != examined.st_ino)
        reason = "the file was replaced meanwhile";
    else if (ftruncate(handle, 0) != 0 || lseek(temporary.handle, 0, SEEK_SET) != 0 ||
             !copyRest(temporary.handle, handle) || fsync(handle) != 0)
        reason = std::strerror(errno);
    if (handle >= 0 && close(handle) != 0 && reason.empty())
        reason = std::strerror(errno);
    if (reason.empty())
        return std::nullopt;
    temporary.kept = true;
    return FileWriteFailure{FileWriteFailure::Rewriting, 0,
                            reason + "; the new content is kept in " + temporary.path, temporary.path};
}

} // namespace

std::string temporaryPathFor(const std::string& target, unsigned attempt)
{
    const std::string folder = folderPrefix(target);
    return folder + temporaryNamePrefix(target.substr(folder.size())) + std::to_string(attempt) + ".tmp";
}

namespace {

// A write killed between making its temporary file and renaming it leaves the file behind; the
// next write to the same target removes those that are plainly ours: regular files of this user
// at our names, older than LeftoverAgeSeconds.
void removeLeftovers(const std::string& target, time_t writeStart)
{
    const std::string folder = folderPrefix(target);
    const std::string prefix = temporaryNamePrefix(target.substr(folder.size()));
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name, prefix))
            continue;
        const std::string path = folder + name;
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            status.st_mtime < writeStart - LeftoverAgeSeconds)
            unlink(path.c_str());
    }
    closedir(listing);
}

} // namespace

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
    if (exists && S_ISDIR(status.st_mode))
        return FileWriteFailure{FileWriteFailure::Opening, 0, "is a folder", {}};
    if (exists && !S_ISREG(status.st_mode))
        return FileWriteFailure{FileWriteFailure::Opening, 0, "not a regular file", {}};
    // The check an open for writing would make, with the effective ids as open uses them.
    if (exists && faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
        return failure(FileWriteFailure::Opening, errno);

    const time_t writeStart = time(nullptr);
    std::optional<TemporaryFile> temporary;
    for (unsigned attempt = 1; !temporary; ++attempt) {
        std::string name = temporaryPathFor(*target, attempt);
        const int handle = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
    if (fsync(temporary->handle) != 0)
        return failure(FileWriteFailure::Finishing, errno);
    if (exists && status.st_nlink > 1)
        return rewriteInPlace(*temporary, *target, status);
    if (!temporary->close())
        return failure(FileWriteFailure::Finishing, errno);
    if (rename(temporary->path.c_str(), target->c_str()) != 0)
        return failure(FileWriteFailure::Replacing, errno);
    temporary->placed = true;
    syncFolder(*target);
    removeLeftovers(*target, writeStart);
    return std::nullopt;
}

} // namespace kelvar
