/*
 * Converts UTF-16 to UTF-8 in two calls, the first only measuring the result.
 */
#include "platform/win32/WideText.h"

#include <windows.h>

namespace kelvar {

std::string utf8Of(std::wstring_view text)
{
    // WideCharToMultiByte fails on a length of 0, so empty text returns early.
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

} // namespace kelvar
