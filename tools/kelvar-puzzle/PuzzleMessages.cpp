// The message form on stderr and the write of standard output.
#include "PuzzleMessages.h"

#include "platform/text/Language.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kelvar {

std::string_view translate(std::string_view english)
{
    static const MessageCatalog& catalog =
        catalogOf(pickLanguage(localeTags([](const char* name) { return std::getenv(name); })));
    return catalog.find(english);
}

std::string translate(std::string_view english, std::initializer_list<Placeholder> values)
{
    return fillIn(translate(english), values);
}

void reportFailure(std::string_view message)
{
    std::fprintf(stderr, "kelvar-puzzle: %.*s\n", static_cast<int>(message.size()), message.data());
}

// errno is taken at the first call that fails, before a later call can change it.
std::optional<std::string> writeStandardOutput(std::string_view text)
{
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 &&
        !std::ferror(stdout))
        return std::nullopt;
    return std::strerror(errno != 0 ? errno : EIO);
}

} // namespace kelvar
