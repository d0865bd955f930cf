// The system's UTF-16 text as the UTF-8 that the program holds inside.
#pragma once

#include <string>
#include <string_view>

namespace kelvar {

// Unpaired surrogates become U+FFFD.
std::string utf8Of(std::wstring_view text);

} // namespace kelvar
