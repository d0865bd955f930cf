// Template files on disk, always in binary so that the bytes are the same on every platform.
#pragma once

#include "TemplatePattern.h"
#include "TemplateReader.h"

#include <optional>
#include <string>

namespace kelvar {

TemplateReading readTemplateFile(const std::string& path);

// Writes "<path>.tmp" and puts it in the place of path only when every line was written, so a
// failure leaves an existing file whole. The message of the failure, or nothing.
std::optional<std::string> saveTemplateFile(const std::string& path, const TemplatePattern& pattern);

} // namespace kelvar
