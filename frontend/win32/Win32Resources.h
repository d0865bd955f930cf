// The program module's own resources: the string table and the help text.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/Resources.h"

namespace kelvar {

class Win32Resources : public Resources {
public:
    explicit Win32Resources(const Win32Handles& handles) : handles_(handles) {}

    std::string loadString(std::uint16_t id, std::size_t maxLength) override;
    std::span<const char> helpText() override;

private:
    const Win32Handles& handles_;
};

} // namespace kelvar
