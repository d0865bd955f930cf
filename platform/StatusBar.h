// The status bar along the bottom of the main window: parts side by side, one text each.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kelvar {

// A part's width that reaches to the bar's right end; for the last part only.
constexpr int RestOfTheBar = -1;

class StatusBar {
public:
    virtual ~StatusBar() = default;

    // Creates the bar in the main window with one part showing text; false when it could not be
    // made. Until then, and after a failure, every other call does nothing.
    virtual bool create(std::string_view text) = 0;
    virtual bool exists() const = 0;
    // The parts from the left, each as wide as given, in pixels; parts beyond the old count start
    // empty.
    virtual void setParts(std::span<const int> widths) = 0;
    // A part that does not exist takes no text.
    virtual void setText(int part, std::string_view text) = 0;
    // The height of the bar's window; 0 while it does not exist.
    virtual int height() const = 0;
    // The width in pixels that a part needs to show text whole, its margins included.
    virtual int textWidth(std::string_view text) const = 0;
    // Rows of text across the whole bar under its parts, '\n' between rows; empty for none. The bar
    // grows a row's height for each row.
    virtual void setLowerText(std::string_view text) = 0;
};

} // namespace kelvar
