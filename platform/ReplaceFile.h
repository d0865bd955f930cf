// Puts a finished file in the place of another, replacing it if it exists.
#pragma once

#include <string>

namespace kelvar {

// False when the move failed; then both files are as they were.
bool replaceFile(const std::string& from, const std::string& to);

} // namespace kelvar
