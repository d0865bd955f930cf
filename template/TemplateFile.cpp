// Reads template files through the C library's streams and writes them through the safe write,
// in binary both ways.
#include "TemplateFile.h"

#include "TemplateWriter.h"
#include "platform/OpenRegularFile.h"
#include "platform/WriteFileSafely.h"

#include <string_view>
#include <vector>

namespace kelvar {

namespace {

// Connects template text to files: reading feeds an open stream byte by byte to readTemplate, and
// saving passes the lines of templateLines to writeFileSafely. Both turn a failure into a
// FileFailure with a summary, the path and, where there is one, the reason.
constexpr const char* OpenFailure = "Failed to open the file!";

class FileSource final : public TemplateSource {
public:
    explicit FileSource(std::FILE* stream) : file(stream) {}
    int next() override
    {
        const int byte = std::fgetc(file);
        if (byte != EOF)
            return byte;
        // fgetc returns EOF for both cases; without ferror a failed read would pass for the end of
        // the file.
        return std::ferror(file) ? ReadError : End;
    }

private:
    // Not owned: the RegularFile in readTemplateFile must outlive this source.
    std::FILE* file;
};

// Line 0 is the header, line i the pattern's row i.
std::string writeFailure(std::size_t line)
{
    if (line == 0)
        return "Failed to write file header!";
    return "Cannot write data for row no. " + std::to_string(line);
}

} // namespace

TemplateFileReading readTemplateFile(const std::string& path)
{
    const RegularFile file = openRegularFile(path);
    if (!file.handle)
        return {nullptr, {OpenFailure, path, file.refusal}};
    FileSource source(file.handle.get());
    TemplateReading reading = readTemplate(source);
    if (!reading.layout)
        return {nullptr, {reading.refusal, path, {}}};
    return {std::move(reading.layout), {}};
}

std::optional<FileFailure> saveTemplateFile(const std::string& path, const TemplatePattern& pattern)
{
    const std::vector<std::string> lines = templateLines(pattern);
    // These views point into lines, which must stay unchanged until the write is done.
    const std::vector<std::string_view> pieces(lines.begin(), lines.end());
    const std::optional<FileWriteFailure> failure = writeFileSafely(path, pieces);
    if (!failure)
        return std::nullopt;
    // Stays the summary when opening or replacing fails.
    std::string summary = OpenFailure;
    switch (failure->step) {
    case FileWriteFailure::Writing:
        // Pieces and lines share their index, so piece 3 is row no. 3.
        summary = writeFailure(failure->piece);
        break;
    case FileWriteFailure::Finishing: // the last line was not written after all
        // The header makes one line more than there are rows: with 9 rows, 10 - 1 names row no. 9.
        summary = writeFailure(lines.size() - 1);
        break;
    case FileWriteFailure::Rewriting:
        summary = "Failed to rewrite the file! The template is kept in " + failure->keptIn;
        break;
    case FileWriteFailure::Opening:
    case FileWriteFailure::Replacing:
        break;
    }
    return FileFailure{summary, path, failure->reason};
}

} // namespace kelvar
