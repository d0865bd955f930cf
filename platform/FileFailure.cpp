/*
 * Words a file error as one line or for a box, spelling out the path's control bytes so that a
 * newline in it becomes \x0A.
 */
#include "platform/FileFailure.h"

namespace kelvar {

std::string FileFailure::detail() const
{
    return fileMessage(path, reason.empty() ? summary : reason);
}

std::string FileFailure::boxText() const
{
    return reason.empty() ? summary : summary + "\n" + detail();
}

std::string escapeControlBytes(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string escaped;
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would otherwise compare below 0x20 and be
        // escaped.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F)
            escaped += {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
        else
            escaped += ch;
    }
    return escaped;
}

std::string fileMessage(std::string_view path, std::string_view message)
{
    return escapeControlBytes(path) + ": " + std::string(message);
}

} // namespace kelvar
