/*
 * Asks Windows for an error code's text, trims its tail by shortening the length, and gives the
 * code's number when nothing is left.
 */
#include "platform/win32/SystemMessage.h"

#include "platform/win32/WideText.h"

namespace kelvar {

std::string systemMessage(DWORD error)
{
    wchar_t text[512] = L"";
    // No arguments are passed, so inserts such as %1 must stay unexpanded.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                  0, text, sizeof text / sizeof text[0], nullptr);
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' ||
                          text[length - 1] == L'.' || text[length - 1] == L' '))
        --length;
    if (length == 0)
        return "error " + std::to_string(error);
    return utf8Of(std::wstring_view(text, length));
}

} // namespace kelvar
