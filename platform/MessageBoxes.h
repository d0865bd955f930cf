// Message boxes over the main window, with one OK button; the call returns when it is closed.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvar {

enum class MessageIcon : std::uint8_t { Error };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    virtual void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
};

} // namespace kelvar
