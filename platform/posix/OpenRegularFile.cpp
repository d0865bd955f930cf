// Opening regular files on POSIX systems. The type is checked before the open, so that a device
// is never opened, and again on the open file, in case the name was replaced in between; the open
// itself does not wait, so a FIFO swapped in meanwhile cannot block it.
#include "platform/OpenRegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvar {

namespace {

bool isRegular(int statResult, const struct stat& status)
{
    return statResult == 0 && S_ISREG(status.st_mode);
}

} // namespace

FileHandle openRegularFile(const std::string& path)
{
    struct stat status {};
    if (!isRegular(stat(path.c_str(), &status), status))
        return nullptr;
    const int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return nullptr;
    FileHandle file;
    if (isRegular(fstat(handle, &status), status))
        file.reset(fdopen(handle, "rb"));
    if (!file)
        close(handle);
    return file;
}

} // namespace kelvar
