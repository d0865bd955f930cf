// Template files on disk, always in binary so that the bytes are the same on every platform.
#pragma once

#include "TemplatePattern.h"
#include "TemplateReader.h"
#include "platform/FileFailure.h"

#include <optional>
#include <string>

namespace kelvar {

struct TemplateFileReading {
    std::unique_ptr<LayoutGrid> layout; // set when the template was accepted
    FileFailure failure; // set when it was not: the reader's refusal, or why it could not be read
};

// Refuses at once, with "Failed to open the file!" and the reason, a path that does not lead to a
// regular file.
TemplateFileReading readTemplateFile(const std::string& path);

// Writes the template beside path and puts it in path's place only when all of it is on disk, so
// a failure leaves an existing file whole; a target that is not a regular file, or that the user
// may not write, is refused. A file with other hard links is rewritten in place, and when that
// fails the summary names the file that holds the template. The failure (its summary the
// command's own message for the step that failed), or nothing.
std::optional<FileFailure> saveTemplateFile(const std::string& path, const TemplatePattern& pattern);

} // namespace kelvar
