// The local date from the C library's clock; Windows names its reentrant localtime differently.
#include "platform/Calendar.h"

#include <ctime>

namespace kelvar {

LocalDate SystemCalendar::today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace kelvar
