// Modal dialogs from the program's dialog resources. The platform runs a dialog's loop and turns
// its messages into the events the caller handed over; the events act on the dialog through its
// controls.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace kelvar {

using DialogId = std::uint16_t;
using ControlId = std::int32_t;

// The end results of a dialog, with the values Win32 gives them.
enum : int { DialogFailed = -1, DialogOk = 1, DialogCancel = 2 };
// The buttons that end a dialog with those results, with the ids Win32 gives them.
enum : ControlId { OkButton = 1, CancelButton = 2 };

// Delivers the next piece of a streamed text: copies at most capacity bytes into buffer and
// returns how many; 0 ends the stream.
using TextSource = std::function<std::int32_t(char* buffer, std::int32_t capacity)>;

class DialogControls {
public:
    virtual ~DialogControls() = default;

    virtual void setTrackbarRange(ControlId trackbar, std::uint16_t minimum, std::uint16_t maximum) = 0;
    virtual void setTrackbarPosition(ControlId trackbar, int position) = 0;
    virtual int trackbarPosition(ControlId trackbar) const = 0;
    virtual void setProgressRange(ControlId bar, std::uint16_t maximum) = 0; // from 0
    virtual void setProgressPosition(ControlId bar, int position) = 0;
    virtual void setChecked(ControlId box, bool checked) = 0;
    virtual bool isChecked(ControlId box) const = 0;
    // A control's text as a signed decimal number, or as the given text.
    virtual void setNumber(ControlId control, int value) = 0;
    virtual void setText(ControlId control, std::string_view text) = 0;
    // The control will show text too, later: a platform that sizes controls to their texts makes
    // room for it before the dialog first shows, so the dialog keeps one size.
    virtual void reserveRoomForText(ControlId control, std::string_view text) = 0;
    virtual void enable(ControlId control, bool enabled) = 0;

    // A rich text control on the dialog's face colour, its contents replaced by the RTF document
    // that source delivers.
    virtual void setRichTextOnFaceColour(ControlId control) = 0;
    virtual void streamRichText(ControlId control, const TextSource& source) = 0;

    // Ends the dialog with result once control returns to its loop.
    virtual void end(int result) = 0;
    // Handles every message waiting for the dialog and its controls, then returns.
    virtual void pumpMessages() = 0;
    // Sends the dialog the command of control id, handled before this returns.
    virtual void sendCommand(ControlId id) = 0;
};

// What the dialog's messages become; an event left empty is ignored.
struct DialogEvents {
    std::function<void(DialogControls&)> initialize;                       // the dialog is about to show
    std::function<void()> paint;                                           // before the dialog paints itself
    std::function<void(ControlId id, std::uint16_t notification)> command; // a button, a check box
    std::function<void(ControlId trackbar)> scroll;                        // a trackbar moved
    std::function<void()> close;                                           // the close box, Alt+F4
};

class ModalDialogs {
public:
    virtual ~ModalDialogs() = default;

    // Runs dialog resource id over the main window until it ends; its result, or DialogFailed
    // when it could not be made.
    virtual int runDialog(DialogId id, const DialogEvents& events) = 0;
};

} // namespace kelvar
