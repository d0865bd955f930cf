// Message boxes that only record what they were asked to show.
#pragma once

#include "platform/MessageBoxes.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar {

// Copies each message out of the caller's views, so that a test can compare it after the call, and
// runs the caller's closed function before showMessage returns.
struct ShownMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;

    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

// The icon is not printed, so messages that differ only there look alike in a failure.
inline void PrintTo(const ShownMessage& message, std::ostream* out)
{
    *out << message.caption << ": " << message.text;
}

class RecordingMessageBoxes : public MessageBoxes {
public:
    // Closed at once.
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                     std::function<void()> closed) override
    {
        // Recorded before closed runs, so a message shown from inside closed comes after this one.
        shown.push_back({std::string(text), std::string(caption), icon});
        if (closed)
            closed();
    }

    std::vector<ShownMessage> shown;
};

} // namespace kelvar
