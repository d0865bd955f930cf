// Reads and writes template files through the C library's streams, in binary.
#include "TemplateFile.h"

#include "TemplateWriter.h"
#include "platform/ReplaceFile.h"

#include <cstdio>
#include <memory>

namespace kelvar {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

constexpr const char* OpenFailure = "Failed to open the file!";

class FileSource final : public TemplateSource {
public:
    explicit FileSource(std::FILE* file) : file(file) {}
    int next() override
    {
        const int byte = std::fgetc(file);
        if (byte != EOF)
            return byte;
        return std::ferror(file) ? ReadError : End;
    }

private:
    std::FILE* file;
};

// Line 0 is the header, line i the pattern's row i.
std::string writeFailure(std::size_t line)
{
    if (line == 0)
        return "Failed to write file header!";
    return "Cannot write data for row no. " + std::to_string(line);
}

// Each line is flushed as it is written, so that a failure is told with the line that met it.
std::optional<std::string> writeLines(File file, const std::vector<std::string>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (std::fwrite(lines[i].data(), 1, lines[i].size(), file.get()) != lines[i].size() ||
            std::fflush(file.get()) != 0)
            return writeFailure(i);
    if (std::fclose(file.release()) != 0)
        return writeFailure(lines.size() - 1);
    return std::nullopt;
}

} // namespace

TemplateReading readTemplateFile(const std::string& path)
{
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return {nullptr, OpenFailure};
    FileSource source(file.get());
    return readTemplate(source);
}

std::optional<std::string> saveTemplateFile(const std::string& path, const TemplatePattern& pattern)
{
    const std::string partial = path + ".tmp";
    File file(std::fopen(partial.c_str(), "wb"));
    if (!file)
        return OpenFailure;
    std::optional<std::string> failure = writeLines(std::move(file), templateLines(pattern));
    if (!failure && !replaceFile(partial, path))
        failure = OpenFailure;
    if (failure)
        std::remove(partial.c_str());
    return failure;
}

} // namespace kelvar
