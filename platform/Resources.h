// The program's own resources that the shell reads: the string table and the help text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kelvar {

class Resources {
public:
    virtual ~Resources() = default;

    // The text of string id, cut to maxLength characters; empty when the id has none.
    virtual std::string loadString(std::uint16_t id, std::size_t maxLength) = 0;
    // The bytes of the help text (an RTF document); empty when it is missing.
    virtual std::span<const char> helpText() = 0;
};

} // namespace kelvar
