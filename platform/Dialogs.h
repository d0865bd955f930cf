// Modal dialogs from the program's dialog resources. The platform shows a dialog, turns its
// messages into the events the caller handed over and, once it has ended, hands its result to the
// caller's completion; the events act on the dialog through its controls.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kelvar {

using DialogId = std::uint16_t;
using ControlId = std::int32_t;

// The end results of a dialog.
enum : int { DialogFailed = -1, DialogOk = 1, DialogCancel = 2 };
// The buttons that end a dialog with those results: their ids in the resource script (IDOK, IDCANCEL).
enum : ControlId { OkButton = 1, CancelButton = 2 };

// A document for a dialog to show: the help text, an RTF document as the resources hold it. Each
// front end shows it its own way.
struct HelpDocument {
    std::span<const char> rtf;
};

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
    // What a text entry holds now (UTF-8).
    virtual std::string text(ControlId control) const = 0;
    // The control will show text too, later: a platform that sizes controls to their texts makes
    // room for it before the dialog first shows, so the dialog keeps one size.
    virtual void reserveRoomForText(ControlId control, std::string_view text) = 0;
    virtual void enable(ControlId control, bool enabled) = 0;

    // Ends the dialog with result once control returns to its loop.
    virtual void end(int result) = 0;
    // From now on the idle event runs whenever the dialog has no message waiting, each time after
    // the messages that came during the last, until it returns false or the dialog ends.
    virtual void runWhileIdle() = 0;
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
    std::function<bool()> idle; // a slice of the dialog's work; true while more is pending
};

// What a dialog ended with, handed over once it has closed; may be left empty.
using DialogDone = std::function<void(int result)>;

// A desktop front end may run its own modal loop inside these calls and complete before it
// returns; a front end without one returns at once and completes when the dialog ends. Either
// way the events and the completion are kept until then.
class ModalDialogs {
public:
    virtual ~ModalDialogs() = default;

    // Shows dialog resource id over the main window; done gets its result, or DialogFailed when it
    // could not be made.
    virtual void runDialog(DialogId id, DialogEvents events, DialogDone done) = 0;
    // Shows it the same way with document shown, on the dialog's face colour, in its rich text
    // control view. DialogFailed, and no dialog, when documents cannot be shown now; the front end
    // has told the user why.
    virtual void runDocumentDialog(DialogId id, ControlId view, const HelpDocument& document,
                                   DialogEvents events, DialogDone done) = 0;
};

} // namespace kelvar
