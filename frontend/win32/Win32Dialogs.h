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
    // The template gives every control its size.
    void reserveRoomForText(ControlId, std::string_view) override {}
    void enable(ControlId control, bool enabled) override;
    void setRichTextOnFaceColour(ControlId control) override;
    void streamRichText(ControlId control, const TextSource& source) override;
    void end(int result) override;
    void pumpMessages() override;
    void sendCommand(ControlId id) override;

private:
    HWND dialog_;
};

class Win32ModalDialogs : public ModalDialogs {
public:
    explicit Win32ModalDialogs(const Win32Handles& handles) : handles_(handles) {}

    int runDialog(DialogId id, const DialogEvents& events) override;

private:
    const Win32Handles& handles_;
};

} // namespace kelvar
