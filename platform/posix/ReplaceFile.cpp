// Replacing a file on POSIX systems, where rename replaces an existing target in one step.
#include "platform/ReplaceFile.h"

#include <cstdio>

namespace kelvar {

bool replaceFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace kelvar
