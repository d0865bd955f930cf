// The program module's own resources: the string table, translated through the catalog of the
// user's UI language, and the help text in that language; the catalog translates the shell's other texts too.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/Resources.h"
#include "platform/text/MessageCatalog.h"

namespace kelvar {

class Win32Resources : public Resources {
public:
    explicit Win32Resources(const Win32Handles& handles);

    std::string loadString(std::uint16_t id, std::size_t maxLength) override;
    std::string_view translate(std::string_view english) override;
    std::span<const char> helpText() override;

private:
    const Win32Handles& handles_;
    std::string_view language_;
    const MessageCatalog& catalog_;
};

} // namespace kelvar
