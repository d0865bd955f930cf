// The status bar along the bottom of the main window: one text per part.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvar {

class StatusBar {
public:
    virtual ~StatusBar() = default;

    // Creates the bar in the main window showing text; false when it could not be made. Until
    // then, and after a failure, every other call does nothing.
    virtual bool create(std::string_view text) = 0;
    virtual bool exists() const = 0;
    // count parts; the last one ends at lastRightEdge.
    virtual void setParts(int count, int lastRightEdge) = 0;
    virtual void setText(std::string_view text) = 0;
    // The height of the bar's window; 0 while it does not exist.
    virtual int height() const = 0;
};

} // namespace kelvar
