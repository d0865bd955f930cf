// String and RTF resources through LoadStringA and the resource functions of KERNEL32.
#include "frontend/win32/Win32Resources.h"

#include "resources/ResourceIds.h"

#include <vector>

namespace kelvar {

namespace {

constexpr char HelpTextType[] = "RTF";

} // namespace

std::string Win32Resources::loadString(std::uint16_t id, std::size_t maxLength)
{
    std::vector<char> buffer(maxLength + 1, '\0'); // with room for the terminator
    const int length = LoadStringA(handles_.instance, id, buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::span<const char> Win32Resources::helpText()
{
    const HRSRC found = FindResourceA(handles_.instance, MAKEINTRESOURCEA(IDR_HELP_TEXT), HelpTextType);
    const HGLOBAL loaded = found ? LoadResource(handles_.instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return {};
    return {static_cast<const char*>(bytes), SizeofResource(handles_.instance, found)};
}

} // namespace kelvar
