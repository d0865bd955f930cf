// UTF-8, the program's text everywhere, to and from the UTF-16 of the wide Windows calls, so that
// file names and texts outside the ANSI code page pass through whole.
#pragma once

#include <string>
#include <string_view>

namespace kelvar {

// Bytes that are not UTF-8 become U+FFFD each.
std::wstring wideOf(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string utf8Of(std::wstring_view wide);

} // namespace kelvar
