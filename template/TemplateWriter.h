// The template text as written: a header "R C 0 X" and one line of '0' and 'X' per row, every
// line ended by the three bytes CR LF CR, the same on every platform.
#pragma once

#include "TemplatePattern.h"

#include <string>
#include <vector>

namespace kelvar {

// The header first, then one line per row, each with its line end.
std::vector<std::string> templateLines(const TemplatePattern& pattern);

// The whole file.
std::string formatTemplate(const TemplatePattern& pattern);

} // namespace kelvar
