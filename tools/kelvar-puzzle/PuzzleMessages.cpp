// Escaping, the message forms, and the check of standard output.
#include "PuzzleMessages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kelvar {

std::string escapeControlBytes(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string escaped;
    for (const char ch : text) {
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

void reportFailure(std::string_view message)
{
    std::fprintf(stderr, "kelvar-puzzle: %.*s\n", static_cast<int>(message.size()), message.data());
}

// A whole puzzle fits the stream's buffer, so a failing write shows at this flush and errno says
// why.
std::optional<std::string> standardOutputFailure()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return std::nullopt;
    return std::strerror(errno != 0 ? errno : EIO);
}

} // namespace kelvar
