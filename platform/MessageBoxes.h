// Message boxes over the main window, with one OK button; closed is called once it is closed (at
// once after a modal loop of the front end's, or later).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace kelvar {

enum class MessageIcon : std::uint8_t { Error };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // closed may be left empty.
    virtual void showMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                             std::function<void()> closed) = 0;
};

} // namespace kelvar
