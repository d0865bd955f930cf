// The program's own resources that the shell reads: the string table and the help text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvar {

class Resources {
public:
    virtual ~Resources() = default;

    // The text of string id, cut to maxLength characters; empty when the id has none.
    virtual std::string loadString(std::uint16_t id, std::size_t maxLength) = 0;
    // The text in the program's language: english's translation from the message catalogs (which
    // live as long as the program), or english itself. Texts with {name} placeholders are
    // translated before they are filled in.
    virtual std::string_view translate(std::string_view english) = 0;
    // The bytes of the help text (an RTF document); empty when it is missing.
    virtual std::span<const char> helpText() = 0;
};

// Marks an English text kept in a table for the message catalogs; it is translated where it is
// shown, with Resources::translate.
constexpr const char* translatable(const char* english)
{
    return english;
}

} // namespace kelvar
