// The system's own words for an error code, as UTF-8, without the full stop and line end that
// FormatMessageW puts after them.
#pragma once

#include <string>

#include <windows.h>

namespace kelvar {

std::string systemMessage(DWORD error);

} // namespace kelvar
