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

struct RegularFile {
    FileHandle handle;   // open for reading in binary, or none
    std::string refusal; // without a handle: "is a folder", "not a regular file" or the system's words
};

RegularFile openRegularFile(const std::string& path);

} // namespace kelvar
