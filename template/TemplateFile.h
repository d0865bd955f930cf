// Template files on disk, always in binary so that the bytes are the same on every platform.
#pragma once

#include "TemplatePattern.h"
#include "TemplateReader.h"

#include <optional>
#include <string>

namespace kelvar {

// Refuses at once, with "Failed to open the file!", a path that does not lead to a regular file.
TemplateReading readTemplateFile(const std::string& path);

// Writes the template beside path and puts it in path's place only when all of it is on disk, so
// a failure leaves an existing file whole; a target that is not a regular file, or that the user
// may not write, is refused. A file with other hard links is rewritten in place, and when that
// fails the message names the file that holds the template. The message of the failure, or
// nothing.
std::optional<std::string> saveTemplateFile(const std::string& path, const TemplatePattern& pattern);

} // namespace kelvar
