// Opening regular files on POSIX systems. The type is checked before the open, so that a device
// is never opened, and again on the open file, in case the name was replaced in between; the open
// itself does not wait, so a FIFO swapped in meanwhile cannot block it.
#include "platform/OpenRegularFile.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvar {

namespace {

// Why a file of that status is no file to read, or nothing.
std::optional<std::string> refusal(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return "is a folder";
    if (!S_ISREG(status.st_mode))
        return "not a regular file";
    return std::nullopt;
}

} // namespace

RegularFile openRegularFile(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return {nullptr, std::strerror(errno)};
    if (const std::optional<std::string> refused = refusal(status))
        return {nullptr, *refused};
    const int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return {nullptr, std::strerror(errno)};
    std::optional<std::string> refused =
        fstat(handle, &status) == 0 ? refusal(status) : std::optional<std::string>(std::strerror(errno));
    FileHandle file;
    if (!refused) {
        file.reset(fdopen(handle, "rb"));
        if (!file)
            refused = std::strerror(errno);
    }
    if (!file)
        close(handle);
    return {std::move(file), refused.value_or("")};
}

} // namespace kelvar
