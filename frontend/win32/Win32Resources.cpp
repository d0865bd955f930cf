// String and RTF resources through LoadStringW and the resource functions of KERNEL32; the strings
// translated through the catalog of the user's UI language, the help text in it.
#include "frontend/win32/Win32Resources.h"

#include "frontend/win32/Win32Translation.h"
#include "platform/text/Language.h"
#include "platform/win32/WideText.h"
#include "resources/ResourceIds.h"

#include <vector>

namespace kelvar {

namespace {

constexpr char HelpTextType[] = "RTF";

// The help text's resource in a language; English for one without its own.
WORD helpTextId(std::string_view language)
{
    if (language == "de")
        return IDR_HELP_TEXT_GERMAN;
    if (language == "fr")
        return IDR_HELP_TEXT_FRENCH;
    return IDR_HELP_TEXT;
}

} // namespace

Win32Resources::Win32Resources(const Win32Handles& handles)
    : handles_(handles), language_(userLanguage()), catalog_(catalogOf(language_))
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
    const HRSRC found =
        FindResourceA(handles_.instance, MAKEINTRESOURCEA(helpTextId(language_)), HelpTextType);
    const HGLOBAL loaded = found ? LoadResource(handles_.instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return {};
    return {static_cast<const char*>(bytes), SizeofResource(handles_.instance, found)};
}

} // namespace kelvar
