// The files built into the page's program: the bitmaps and the help text, by file name.
#pragma once

#include <span>
#include <string_view>

namespace kelvar {

// The bytes of the file of that name ("bitmap1000.bmp", "help.rtf"); empty when there is none.
std::span<const char> embeddedFile(std::string_view name);

} // namespace kelvar
