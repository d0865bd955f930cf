// Dialogs through DialogBoxParamA, their controls through dialog item messages.
#include "frontend/win32/Win32Dialogs.h"

#include "frontend/win32/Win32Translation.h"

#include "frontend/win32/RtfStream.h"
#include "platform/richtext/RecolouredRichText.h"
#include "platform/software/TextContrast.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>
#include <richedit.h>

#include <optional>
#include <string>

namespace kelvar {

namespace {

// The timer of a dialog's idle work: WM_TIMER comes only when no other message waits, and at the
// shortest interval it is due again soon after the messages that came between slices.
constexpr UINT_PTR IdleTimer = 1;
// Posted when idle work is asked for, so that its first slice runs as soon as the messages before
// it are handled instead of a timer period later (under Wine 10 to 30 ms).
constexpr UINT IdleStart = WM_APP + 1;

// Slices follow one another while no message waits; once one does, the modal loop has it first
// and the timer brings the next slice after.
void runIdleSlices(HWND dialog, const DialogEvents& events)
{
    MSG waiting;
    bool more = false;
    do
        more = events.idle && events.idle();
    while (more && !PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE));
    if (!more)
        KillTimer(dialog, IdleTimer);
}

// One showing of a dialog: the caller's events and, once the dialog exists, its controls. It lives
// in runDialog's frame and the dialog window keeps its address.
struct DialogSession {
    // Only a reference, so the caller's events must outlive the modal call.
    const DialogEvents& events;
    // Empty until WM_INITDIALOG brings the window handle that the controls need.
    std::optional<Win32DialogControls> controls;
};

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        auto& session = *reinterpret_cast<DialogSession*>(lParam);
        session.controls.emplace(dialog);
        translateDialog(dialog, userLanguageCatalog());
        if (session.events.initialize)
            session.events.initialize(*session.controls);
        return TRUE;
    }
    auto* session = reinterpret_cast<DialogSession*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!session)
        return FALSE;
    const DialogEvents& events = session->events;
    switch (message) {
    case WM_PAINT:
        if (events.paint)
            events.paint();
        return FALSE;
    case WM_COMMAND:
        if (events.command)
            events.command(LOWORD(wParam), HIWORD(wParam));
        return FALSE;
    case WM_HSCROLL:
        if (events.scroll)
            events.scroll(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
        return FALSE;
    case WM_CLOSE:
        if (events.close)
            events.close();
        return TRUE;
    case WM_TIMER:
        if (wParam != IdleTimer)
            return FALSE;
        runIdleSlices(dialog, events);
        return TRUE;
    case IdleStart:
        runIdleSlices(dialog, events);
        return TRUE;
    default:
        return FALSE;
    }
}

// cookie is the address of the RtfStreamState in runDocumentDialog. The control calls again until
// a piece of 0 bytes comes; a non-zero return would stop the stream as an error.
DWORD CALLBACK pullRichText(DWORD_PTR cookie, LPBYTE buffer, LONG capacity, LONG* delivered)
{
    std::int32_t count = 0;
    const std::int32_t error = rtfStreamCallback(*reinterpret_cast<RtfStreamState*>(cookie),
                                                 reinterpret_cast<char*>(buffer), capacity, count);
    *delivered = count;
    return static_cast<DWORD>(error);
}

// The library of the rich edit control, loaded for as long as it lives.
class RichEditLibrary {
public:
    RichEditLibrary() : module_(LoadLibraryA("riched32.dll")) {}
    ~RichEditLibrary()
    {
        if (module_)
            FreeLibrary(module_);
    }
    RichEditLibrary(const RichEditLibrary&) = delete;
    RichEditLibrary& operator=(const RichEditLibrary&) = delete;

    bool loaded() const { return module_ != nullptr; }

private:
    HMODULE module_;
};

// The document's colours were chosen for a light face; on the system's face each is replaced by
// the nearest of its shades that reads on it.
std::string readableOnFace(const HelpDocument& document, COLORREF face)
{
    const RgbColor background{GetRValue(face), GetGValue(face), GetBValue(face)};
    return recolouredRichText(
        std::string_view(document.rtf.data(), document.rtf.size()), [background](RichColour colour) {
            const RgbColor shown = readableColour({colour.red, colour.green, colour.blue}, background);
            return RichColour{shown.red, shown.green, shown.blue};
        });
}

} // namespace

void Win32DialogControls::setTrackbarRange(ControlId trackbar, std::uint16_t minimum, std::uint16_t maximum)
{
    // Both ends travel in one parameter, 16 bits each; TRUE redraws the trackbar.
    SendDlgItemMessageA(dialog_, trackbar, TBM_SETRANGE, TRUE, MAKELPARAM(minimum, maximum));
}

void Win32DialogControls::setTrackbarPosition(ControlId trackbar, int position)
{
    SendDlgItemMessageA(dialog_, trackbar, TBM_SETPOS, TRUE, position);
}

int Win32DialogControls::trackbarPosition(ControlId trackbar) const
{
    return static_cast<int>(SendMessageA(GetDlgItem(dialog_, trackbar), TBM_GETPOS, 0, 0));
}

void Win32DialogControls::setProgressRange(ControlId bar, std::uint16_t maximum)
{
    SendDlgItemMessageA(dialog_, bar, PBM_SETRANGE, 0, MAKELPARAM(0, maximum));
}

void Win32DialogControls::setProgressPosition(ControlId bar, int position)
{
    SendDlgItemMessageA(dialog_, bar, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

void Win32DialogControls::setChecked(ControlId box, bool checked)
{
    SendDlgItemMessageA(dialog_, box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32DialogControls::isChecked(ControlId box) const
{
    // The third state, indeterminate, reads as unchecked.
    return SendDlgItemMessageA(dialog_, box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32DialogControls::setNumber(ControlId control, int value)
{
    // The cast keeps the bits and TRUE has them read as signed, so -5 shows as -5.
    SetDlgItemInt(dialog_, control, static_cast<UINT>(value), TRUE);
}

void Win32DialogControls::setText(ControlId control, std::string_view text)
{
    SetDlgItemTextW(dialog_, control, wideOf(text).c_str());
}

std::string Win32DialogControls::text(ControlId control) const
{
    const HWND window = GetDlgItem(dialog_, control);
    std::string text(static_cast<std::size_t>(window ? GetWindowTextLengthA(window) : 0) + 1, '\0');
    text.resize(GetDlgItemTextA(dialog_, control, text.data(), static_cast<int>(text.size())));
    return text;
}

void Win32DialogControls::enable(ControlId control, bool enabled)
{
    const HWND window = GetDlgItem(dialog_, control);
    // A disabled control keeps no focus: the keyboard would reach no control, and Enter and Escape
    // no button. The focus moves on to the next control that can take it.
    if (!enabled && window && GetFocus() == window)
        SendMessageA(dialog_, WM_NEXTDLGCTL, 0, FALSE);
    EnableWindow(window, enabled);
}

void Win32DialogControls::end(int result)
{
    // EndDialog only marks the dialog; it closes once the dialog procedure has returned, and
    // result becomes what DialogBoxParamA returns in runDialog.
    EndDialog(dialog_, result);
}

void Win32DialogControls::runWhileIdle()
{
    SetTimer(dialog_, IdleTimer, USER_TIMER_MINIMUM, nullptr);
    PostMessageA(dialog_, IdleStart, 0, 0);
}

void Win32DialogControls::sendCommand(ControlId id)
{
    // Sent, not posted, so the command event has run by the time this returns. The 0 is the
    // notification code of a button click.
    SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(GetDlgItem(dialog_, id)));
}

void Win32ModalDialogs::runDialog(DialogId id, DialogEvents events, DialogDone done)
{
    const int result = runModal(id, events);
    if (done)
        done(result);
}

void Win32ModalDialogs::runDocumentDialog(DialogId id, ControlId view, const HelpDocument& document,
                                          DialogEvents events, DialogDone done)
{
    const int result = runDocument(id, view, document, events);
    if (done)
        done(result);
}

int Win32ModalDialogs::runModal(DialogId id, const DialogEvents& events)
{
    DialogSession session{events, std::nullopt};
    const INT_PTR result = DialogBoxParamW(handles_.instance, MAKEINTRESOURCEW(id), handles_.mainWindow,
                                           dialogProcedure, reinterpret_cast<LPARAM>(&session));
    return result == -1 ? DialogFailed : static_cast<int>(result);
}

int Win32ModalDialogs::runDocument(DialogId id, ControlId view, const HelpDocument& document,
                                   const DialogEvents& events)
{
    const RichEditLibrary library;
    if (!library.loaded()) {
        MessageBoxW(handles_.mainWindow, L"Unable to load riched32.dll!", L"Error", MB_ICONERROR);
        return DialogFailed;
    }
    DialogEvents shown = events;
    shown.initialize = [&](DialogControls& controls) {
        const HWND dialog = static_cast<Win32DialogControls&>(controls).window();
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        SendDlgItemMessageA(dialog, view, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(face));
        const std::string rtf = readableOnFace(document, face);
        RtfStreamState state{static_cast<std::uint32_t>(rtf.size()), rtf.data()};
        EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&state), 0, pullRichText};
        SendDlgItemMessageA(dialog, view, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
        if (events.initialize)
            events.initialize(controls);
    };
    return runModal(id, shown);
}

} // namespace kelvar
