// Replacing a file on Windows, where rename refuses an existing target.
#include "platform/ReplaceFile.h"

#include <windows.h>

namespace kelvar {

bool replaceFile(const std::string& from, const std::string& to)
{
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

} // namespace kelvar
