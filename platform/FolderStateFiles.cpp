#include "platform/FolderStateFiles.h"

#include "platform/FileFailure.h"
#include "platform/OpenRegularFile.h"
#include "platform/WriteFileSafely.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace kelvar {

namespace {

#if defined(_WIN32)
constexpr char Separator = '\\';
#else
constexpr char Separator = '/';
#endif

// Paths are UTF-8 everywhere; a plain narrow string would be taken in the ANSI code page on Windows.
std::filesystem::path pathOfUtf8(const std::string& path)
{
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

} // namespace

FolderStateFiles::FolderStateFiles(std::string folder) : folder_(std::move(folder)) {}

std::string FolderStateFiles::pathOf(std::string_view name) const
{
    std::string path = folder_;
    if (!path.empty() && path.back() != '/' && path.back() != Separator)
        path += Separator;
    return path.append(name);
}

std::optional<std::string> FolderStateFiles::read(std::string_view name)
{
    if (folder_.empty())
        return std::nullopt;
    const RegularFile file = openRegularFile(pathOf(name));
    if (!file.handle)
        return std::nullopt;
    std::string bytes;
    std::array<char, 65536> chunk;
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file.handle.get());
        bytes.append(chunk.data(), got);
        if (bytes.size() > StateFileLimit)
            return std::nullopt;
        if (got < chunk.size())
            break;
    }
    if (std::ferror(file.handle.get()))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> FolderStateFiles::write(std::string_view name, std::string_view bytes)
{
    if (folder_.empty())
        return std::string(name) + ": the system names no folder for the program's state";
    const std::string path = pathOf(name);
    std::error_code error;
    std::filesystem::create_directories(pathOfUtf8(folder_), error);
    // A folder that could not be made is the writer's to report, with the target's path.
    const std::array<std::string_view, 1> pieces{bytes};
    if (const std::optional<FileWriteFailure> failure = writeFileSafely(path, pieces))
        return fileMessage(path, failure->reason);
    return std::nullopt;
}

void FolderStateFiles::remove(std::string_view name)
{
    if (folder_.empty())
        return;
    std::error_code error;
    // Only a file: a folder planted at the name is not the program's to take away.
    const std::filesystem::path path = pathOfUtf8(pathOf(name));
    if (std::filesystem::is_regular_file(path, error))
        std::filesystem::remove(path, error);
}

} // namespace kelvar
