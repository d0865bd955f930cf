// The system's clipboard, written as text.
#pragma once

#include <string_view>

namespace kelvar {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // The clipboard holds text (UTF-8) from now on; where it cannot be written, it keeps what it had.
    virtual void setText(std::string_view text) = 0;
};

} // namespace kelvar
