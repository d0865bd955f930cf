// The one file-system call that differs by platform: rename does not replace on Windows.
#include "ReplaceFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#endif

namespace kelvar {

bool replaceFile(const std::string& from, const std::string& to)
{
#ifdef _WIN32
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

} // namespace kelvar
