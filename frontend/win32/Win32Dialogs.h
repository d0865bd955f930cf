// Modal dialogs from the program's dialog resources: the dialog procedure turns messages into the
// caller's events, and the controls act on the open dialog.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/Dialogs.h"

namespace kelvar {

class Win32DialogControls : public DialogControls {
public:
    explicit Win32DialogControls(HWND dialog) : dialog_(dialog) {}

    void setTrackbarRange(ControlId trackbar, std::uint16_t minimum, std::uint16_t maximum) override;
    void setTrackbarPosition(ControlId trackbar, int position) override;
    int trackbarPosition(ControlId trackbar) const override;
    void setProgressRange(ControlId bar, std::uint16_t maximum) override;
    void setProgressPosition(ControlId bar, int position) override;
    void setChecked(ControlId box, bool checked) override;
    bool isChecked(ControlId box) const override;
    void setNumber(ControlId control, int value) override;
    void setText(ControlId control, std::string_view text) override;
    std::string text(ControlId control) const override;
    // The template gives every control its size.
    void reserveRoomForText(ControlId, std::string_view) override {}
    void enable(ControlId control, bool enabled) override;
    void end(int result) override;
    // The idle work runs from a timer of the dialog's.
    void runWhileIdle() override;
    void sendCommand(ControlId id) override;

    HWND window() const { return dialog_; }

private:
    HWND dialog_;
};

class Win32ModalDialogs : public ModalDialogs {
public:
    explicit Win32ModalDialogs(const Win32Handles& handles) : handles_(handles) {}

    // Each runs the dialog's modal loop and completes after it, before it returns.
    void runDialog(DialogId id, DialogEvents events, DialogDone done) override;
    // The rich edit control's library is loaded only while the dialog is open; when it cannot be
    // loaded, an error box over the main window says so instead.
    void runDocumentDialog(DialogId id, ControlId view, const HelpDocument& document, DialogEvents events,
                           DialogDone done) override;

private:
    int runModal(DialogId id, const DialogEvents& events);
    int runDocument(DialogId id, ControlId view, const HelpDocument& document, const DialogEvents& events);

    const Win32Handles& handles_;
};

} // namespace kelvar
