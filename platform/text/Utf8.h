// A code point as UTF-8, the encoding of every text inside the programs.
#pragma once

#include <string>

namespace kelvar {

std::string utf8(char32_t c);

} // namespace kelvar
