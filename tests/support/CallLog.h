// One list of calls shared by several fakes, so a test can check their order across services.
#pragma once

#include <string>
#include <vector>

namespace kelvar {

struct CallLog {
    std::vector<std::string> calls;
};

// Adds call to log when there is one.
inline void logCall(CallLog* log, std::string call)
{
    if (log)
        log->calls.push_back(std::move(call));
}

} // namespace kelvar
