// String and RTF resources through LoadStringW and the resource functions of KERNEL32; the strings
// translated through the catalog of the user's UI language.
#include "frontend/win32/Win32Resources.h"

#include "frontend/win32/Win32Translation.h"
#include "platform/win32/WideText.h"
#include "resources/ResourceIds.h"

#include <vector>

namespace kelvar {

namespace {

constexpr char HelpTextType[] = "RTF";

} // namespace

Win32Resources::Win32Resources(const Win32Handles& handles)
    : handles_(handles), catalog_(userLanguageCatalog())
{
}

std::string_view Win32Resources::translate(std::string_view english)
{
    return catalog_.find(english);
}

std::string Win32Resources::loadString(std::uint16_t id, std::size_t maxLength)
{
    std::vector<wchar_t> buffer(maxLength + 1, L'\0'); // with room for the terminator
    const int length = LoadStringW(handles_.instance, id, buffer.data(), static_cast<int>(buffer.size()));
    const std::string english =
        utf8Of(std::wstring_view(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0));
    return std::string(catalog_.find(english).substr(0, maxLength));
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
