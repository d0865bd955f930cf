// Opening a file for reading only when it is a regular file, so that a FIFO, a socket or a device
// is refused at once instead of blocking the reader or being read.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace kelvar {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The file, open for reading in binary; none when path does not lead to a regular file or it
// cannot be opened.
FileHandle openRegularFile(const std::string& path);

} // namespace kelvar
