// The program's dialogs run for real: controls set through the dialog controls and read back with
// Win32 calls, and the dialog's messages arriving as events.
#include "CompletedAtOnce.h"
#include "Win32TestSupport.h"

#include "frontend/win32/RtfStream.h"
#include "frontend/win32/Win32Dialogs.h"
#include "frontend/win32/Win32Resources.h"
#include "platform/software/TextContrast.h"
#include "resources/ResourceIds.h"

#include <commctrl.h>
#include <richedit.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace kelvar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Runs a real modal dialog and drives it from inside. The initialize event hands over the
// controls, the first paint calls the test's function while the dialog's loop is running, and the
// handlers for paint, command, scroll and close log strings to events_. A test sets initialize and
// idle before it calls run, and something it starts has to end the dialog, through end or a close,
// or run does not return.
class DialogTest : public Win32Test {
protected:
    // Runs dialog id, with document in its view when one is given; once it has first painted,
    // whileOpen acts on it (its window and controls).
    int run(DialogId id, const std::function<void(HWND, DialogControls&)>& whileOpen,
            const HelpDocument* document = nullptr, ControlId view = -1)
    {
        // Reset so that a second run in the same test calls its whileOpen too. events_ is not
        // cleared and goes on growing from run to run.
        painted_ = false;
        DialogEvents events = recordingEvents();
        events.paint = [&] {
            events_.push_back("paint");
            // The flag is set before whileOpen starts, so a paint that arrives while whileOpen is
            // still sending messages is logged and does not enter it a second time.
            if (std::exchange(painted_, true))
                return;
            // controls_ is set by the initialize event, which therefore has to come before the
            // first paint.
            whileOpen(threadDialog(), *controls_);
        };
        return document ? documentDialogResult(dialogs, id, view, *document, events)
                        : dialogResult(dialogs, id, events);
    }

    DialogEvents recordingEvents()
    {
        DialogEvents events;
        events.initialize = [&](DialogControls& controls) {
            // Kept for the paint and close handlers, which are not given the controls themselves.
            controls_ = &controls;
            if (initialize)
                initialize(controls);
        };
        events.command = [&](ControlId id, std::uint16_t notification) {
            events_.push_back("command " + std::to_string(id) + " " + std::to_string(notification));
        };
        events.scroll = [&](ControlId trackbar) { events_.push_back("scroll " + std::to_string(trackbar)); };
        // A close is answered with DialogCancel, so a test that posts WM_CLOSE gets that as the
        // result of run.
        events.close = [&] {
            events_.push_back("close");
            controls_->end(DialogCancel);
        };
        // An empty std::function throws when called, so a test without idle work answers false
        // here, which means there is nothing more to do.
        events.idle = [&] { return idle && idle(); };
        return events;
    }

    // The events after the first paint.
    std::vector<std::string> laterEvents() const
    {
        std::vector<std::string> later;
        std::copy_if(events_.begin(), events_.end(), std::back_inserter(later),
                     [](const std::string& event) { return event != "paint"; });
        return later;
    }

    Win32ModalDialogs dialogs{handles};
    std::function<void(DialogControls&)> initialize;
    std::function<bool()> idle;
    std::vector<std::string> events_;

private:
    DialogControls* controls_ = nullptr;
    bool painted_ = false;
};

LRESULT send(HWND dialog, int control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendDlgItemMessageA(dialog, control, message, wParam, lParam);
}

// Values go in through DialogControls and are read back with plain Win32 messages, so a setter and
// getter that share the same mistake cannot agree with each other unnoticed.
TEST_F(DialogTest, NewPuzzleDialogsControlsShowWhatIsSetOnThem)
{
    initialize = [](DialogControls& controls) {
        controls.setTrackbarRange(IDC_MIN_FIELD_SIZE, 2, 9);
        controls.setTrackbarPosition(IDC_MIN_FIELD_SIZE, 7);
        controls.setNumber(IDC_MIN_FIELD_SIZE_VALUE, 7);
        // A negative number checks that the sign survives; it is read back below as the text "-3".
        controls.setNumber(IDC_RATIO_VALUE, -3);
        controls.setChecked(IDC_NO_LAKES, true);
        controls.setProgressRange(IDC_PROGRESS, 625);
        controls.setProgressPosition(IDC_PROGRESS, 40);
        controls.setText(IDOK, "&Regenerate");
        controls.setText(IDCANCEL, "&Stop");
        controls.enable(IDC_MAX_FIELD_SIZE, false);
    };
    const int result = run(IDD_NEW_PUZZLE, [](HWND dialog, DialogControls& controls) {
        EXPECT_EQ(windowText(dialog), "New Cross-Sums Puzzle");
        EXPECT_EQ(send(dialog, IDC_MIN_FIELD_SIZE, TBM_GETRANGEMIN), 2);
        EXPECT_EQ(send(dialog, IDC_MIN_FIELD_SIZE, TBM_GETRANGEMAX), 9);
        EXPECT_EQ(send(dialog, IDC_MIN_FIELD_SIZE, TBM_GETPOS), 7);
        EXPECT_EQ(controls.trackbarPosition(IDC_MIN_FIELD_SIZE), 7);
        EXPECT_EQ(GetDlgItemInt(dialog, IDC_MIN_FIELD_SIZE_VALUE, nullptr, TRUE), 7u);
        EXPECT_EQ(windowText(GetDlgItem(dialog, IDC_RATIO_VALUE)), "-3");
        EXPECT_EQ(send(dialog, IDC_NO_LAKES, BM_GETCHECK), BST_CHECKED);
        EXPECT_TRUE(controls.isChecked(IDC_NO_LAKES));
        PBRANGE range{};
        // With FALSE the message returns the high limit, but it fills both limits of the PBRANGE
        // either way, so only the structure is looked at.
        send(dialog, IDC_PROGRESS, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
        EXPECT_EQ(range.iLow, 0);
        EXPECT_EQ(range.iHigh, 625);
        EXPECT_EQ(send(dialog, IDC_PROGRESS, PBM_GETPOS), 40);
        EXPECT_EQ(windowText(GetDlgItem(dialog, IDOK)), "&Regenerate");
        EXPECT_EQ(windowText(GetDlgItem(dialog, IDCANCEL)), "&Stop");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_MAX_FIELD_SIZE)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_MIN_FIELD_SIZE)));

        // Both states are switched back, so a setter that works in one direction only is caught.
        controls.setChecked(IDC_NO_LAKES, false);
        EXPECT_FALSE(controls.isChecked(IDC_NO_LAKES));
        controls.enable(IDC_MAX_FIELD_SIZE, true);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_MAX_FIELD_SIZE)));
        controls.end(DialogOk);
    });
    EXPECT_EQ(result, DialogOk);
}

TEST_F(DialogTest, TrackbarsCheckBoxesCommandsAndTheCloseBoxArriveAsEvents)
{
    initialize = [](DialogControls& controls) {
        controls.setTrackbarRange(IDC_MIN_FIELD_SIZE, 2, 9);
        controls.setTrackbarPosition(IDC_MIN_FIELD_SIZE, 2);
    };
    const int result = run(IDD_NEW_PUZZLE, [](HWND dialog, DialogControls& controls) {
        send(dialog, IDC_MIN_FIELD_SIZE, WM_KEYDOWN, VK_RIGHT); // the trackbar tells the dialog it moved
        EXPECT_EQ(controls.trackbarPosition(IDC_MIN_FIELD_SIZE), 3);
        send(dialog, IDC_NO_LAKES, BM_CLICK);
        EXPECT_TRUE(controls.isChecked(IDC_NO_LAKES));
        // The command handler only logs, so neither this command nor the click above ends the
        // dialog.
        controls.sendCommand(IDC_USE_TEMPLATE);
        // Posted, so it waits in the queue until this function has returned, and the close is
        // logged after both commands.
        PostMessageA(dialog, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(result, DialogCancel);
    // A key on a trackbar reports the step and the end of the move.
    std::vector<std::string> later = laterEvents();
    // The leading run of trackbar events is dropped whatever its length, after a check that there
    // was at least one. 1003 is the id of the trackbar that the key moved.
    const auto scrolls = std::find_if(later.begin(), later.end(),
                                      [](const std::string& event) { return event != "scroll 1003"; });
    EXPECT_NE(scrolls, later.begin());
    later.erase(later.begin(), scrolls);
    // The check box's click gives 1012 with notification 0, which is BN_CLICKED, then sendCommand
    // gives 105, and the posted close comes last.
    EXPECT_THAT(later, ElementsAre("command 1012 0", "command 105 0", "close"));
}

TEST_F(DialogTest, IdleWorkRunsBetweenTheWaitingMessagesUntilItDeclines)
{
    int slices = 0;
    std::vector<std::string> seenBySlice;
    // The idle function takes no arguments, so it reaches the controls through this pointer, which
    // is set before runWhileIdle starts the work.
    DialogControls* shown = nullptr;
    // Each slice notes how many events had been logged before it. Slices 1 and 2 return true and
    // are called again; slice 3 ends the dialog and returns false, so the count stays at 3.
    idle = [&] {
        seenBySlice.push_back(std::to_string(laterEvents().size()));
        if (++slices == 3) {
            shown->end(DialogOk);
            return false;
        }
        return true;
    };
    const int result = run(IDD_NEW_PUZZLE, [&](HWND dialog, DialogControls& controls) {
        shown = &controls;
        // This does not close the dialog, because the command handler only logs it. It is there to
        // be waiting in the queue when idle work is asked for.
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // Only asks for idle work: the slices run later from the dialog's loop, once this function
        // has returned.
        controls.runWhileIdle();
        EXPECT_EQ(slices, 0) << "nothing runs on the caller's stack";
    });
    EXPECT_EQ(result, DialogOk);
    EXPECT_EQ(slices, 3);
    // An ASSERT, because the next check reads the first element.
    ASSERT_EQ(seenBySlice.size(), 3u);
    EXPECT_NE(seenBySlice[0], "0") << "the waiting command came before the first slice";
}

TEST_F(DialogTest, EndTakesEffectWhenControlReturnsToTheLoop)
{
    const int result = run(IDD_NEW_PUZZLE, [&](HWND dialog, DialogControls& controls) {
        // end only notes the result. The window is still there afterwards, and the second call
        // replaces DialogCancel with DialogOk before the loop acts on either.
        controls.end(DialogCancel);
        EXPECT_TRUE(IsWindow(dialog));
        controls.end(DialogOk); // the last end wins
    });
    EXPECT_EQ(result, DialogOk);
}

TEST_F(DialogTest, MissingDialogFails)
{
    // No dialog has this id, so the call has to come back with a failure and not wait for an end.
    EXPECT_EQ(dialogResult(dialogs, 4321, {}), DialogFailed);
}

TEST_F(DialogTest, AboutDialogShowsTheBannerAndItsOkButton)
{
    const int result = run(IDD_ABOUT, [](HWND dialog, DialogControls& controls) {
        EXPECT_EQ(windowText(dialog), "About Kelvar");
        EXPECT_EQ(windowText(GetDlgItem(dialog, IDOK)), "OK");
        // The banner is found as the control that follows the OK button in the window order, which
        // comes from the order in the dialog template. Putting another control between them there
        // breaks this lookup.
        HWND banner = GetWindow(GetDlgItem(dialog, IDOK), GW_HWNDNEXT);
        // A static control answers with the handle of its bitmap, or 0 when it has none.
        EXPECT_NE(SendMessageA(banner, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
        controls.end(DialogOk);
    });
    EXPECT_EQ(result, DialogOk);
}

struct TextFormat {
    COLORREF colour;
    bool bold;
    bool underlined;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextFormat. A COLORREF holds red in its lowest byte, so RGB(255, 0, 0) prints as ff and RGB(0,
// 0, 128) as 800000.
void PrintTo(const TextFormat& format, std::ostream* out)
{
    *out << "colour " << std::hex << format.colour << (format.bold ? " bold" : "")
         << (format.underlined ? " underlined" : "");
}

// The character format of the first occurrence of text in a rich edit control.
TextFormat formatOf(HWND control, const char* text)
{
    // The range 0 to -1 covers the whole text. The search answers with the index of the first
    // match, or -1 when there is none.
    FINDTEXTA find{{0, -1}, text};
    const LRESULT start = SendMessageA(control, EM_FINDTEXT, FR_DOWN, reinterpret_cast<LPARAM>(&find));
    // An EXPECT, because ASSERT can only be used in a function that returns void.
    EXPECT_GE(start, 0) << text;
    // The format is read from the selection, so the match is selected first. This moves the
    // control's selection and leaves it there.
    SendMessageA(control, EM_SETSEL, start, start + static_cast<LRESULT>(std::strlen(text)));
    CHARFORMATA format{};
    // The control tells the versions of this structure apart by its size, so the size has to be
    // set before the call.
    format.cbSize = sizeof format;
    SendMessageA(control, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return {format.crTextColor, (format.dwEffects & CFE_BOLD) != 0, (format.dwEffects & CFE_UNDERLINE) != 0};
}

class HelpDialogTest : public DialogTest {
protected:
    Win32Resources resources{handles};
};

// This relies on nothing in the process having loaded riched32.dll yet or left it loaded. The
// template uses a window class that the library registers, so without it the dialog cannot be
// created.
TEST_F(HelpDialogTest, NeedsTheRichEditLibraryThatOnlyTheDocumentDialogLoads)
{
    EXPECT_EQ(GetModuleHandleA("riched32.dll"), nullptr);
    EXPECT_EQ(dialogResult(dialogs, IDD_MOUSE_AND_KEYBOARD, {}), DialogFailed);
}

// The document's colour on the system's face, as readable as the contrast rule asks.
COLORREF readableOnFace(COLORREF colour)
{
    // The face colour depends on the machine's theme, so the expected colour is worked out with
    // readableColour at run time; fixed values would hold for one theme only.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const RgbColor shown = readableColour({GetRValue(colour), GetGValue(colour), GetBValue(colour)},
                                          {GetRValue(face), GetGValue(face), GetBValue(face)});
    return RGB(shown.red, shown.green, shown.blue);
}

TEST_F(HelpDialogTest, DocumentArrivesWholeAndFormattedOnTheButtonFaceAndTheLibraryGoesAfter)
{
    const HelpDocument help{resources.helpText()};
    bool libraryLoaded = false;
    const int result = run(
        IDD_MOUSE_AND_KEYBOARD,
        [&](HWND dialog, DialogControls& controls) {
            // Noted while the dialog is open, since the library is expected to be gone again once
            // run returns.
            libraryLoaded = GetModuleHandleA("riched32.dll") != nullptr;
            EXPECT_EQ(windowText(dialog), "Mouse and Keyboard");
            const HWND text = GetDlgItem(dialog, IDC_HELP_TEXT);
            char contents[2048] = {};
            // At most 2047 characters and the terminator fit, so the sentences looked for have to
            // stand within that much of the text.
            GetWindowTextA(text, contents, sizeof contents);
            EXPECT_THAT(contents, StartsWith("Keyboard Commands:"));
            EXPECT_THAT(contents,
                        HasSubstr("Hold down the CTRL key while hovering the mouse to unlock cells."));
            // The three checks cover a heading, a key name and a plain description, which differ
            // in colour or in bold and underline.
            EXPECT_EQ(formatOf(text, "Keyboard Commands:"),
                      (TextFormat{readableOnFace(RGB(255, 0, 0)), true, true}));
            EXPECT_EQ(formatOf(text, "1-9"), (TextFormat{readableOnFace(RGB(0, 0, 128)), true, true}));
            EXPECT_EQ(formatOf(text, "Set cell value"),
                      (TextFormat{readableOnFace(RGB(0, 0, 0)), false, false}));
            // Setting a colour answers the one before.
            EXPECT_EQ(static_cast<COLORREF>(SendMessageA(text, EM_SETBKGNDCOLOR, 0, RGB(1, 2, 3))),
                      GetSysColor(COLOR_BTNFACE));
            controls.end(DialogOk);
        },
        &help, IDC_HELP_TEXT);
    EXPECT_EQ(result, DialogOk);
    EXPECT_TRUE(libraryLoaded);
    EXPECT_EQ(GetModuleHandleA("riched32.dll"), nullptr);
}

TEST(RtfStreamCallback, DeliversTheBytesInOrderInPiecesOfAtMostTheCapacity)
{
    const std::string text = "0123456789";
    // The state points into text and counts down what is left, so text has to outlive it.
    RtfStreamState state{static_cast<std::uint32_t>(text.size()), text.data()};
    std::string received;
    // As large as the largest capacity used below.
    char buffer[4];
    // The capacities that can take bytes add up to 4 + 3 + 4 = 11, enough for the ten bytes of
    // text. The 0 and the -1 stand between them to show that a call which can take nothing
    // delivers nothing and loses nothing.
    for (const std::int32_t capacity : {4, 0, -1, 3, 4}) {
        // A value no call should deliver, so a callback that leaves it unset fails the ASSERT_GE
        // below.
        std::int32_t delivered = -7;
        EXPECT_EQ(rtfStreamCallback(state, buffer, capacity, delivered), 0);
        ASSERT_GE(delivered, 0);
        ASSERT_LE(delivered, std::max(capacity, 0));
        received.append(buffer, static_cast<std::size_t>(delivered));
    }
    EXPECT_EQ(received, text);
    EXPECT_EQ(state.bytesLeft, 0u);
    std::int32_t delivered = -7;
    rtfStreamCallback(state, buffer, 4, delivered);
    EXPECT_EQ(delivered, 0) << "nothing left ends the stream";
}

// A help text longer than the control scrolls: at the bottom, its last line stands whole inside it.
TEST_F(HelpDialogTest, TheLastLineOfTheHelpTextIsReachedByScrolling)
{
    const HelpDocument help{resources.helpText()};
    run(
        IDD_MOUSE_AND_KEYBOARD,
        [](HWND dialog, DialogControls& controls) {
            const HWND text = GetDlgItem(dialog, IDC_HELP_TEXT);
            GETTEXTLENGTHEX length{GTL_NUMCHARS, CP_ACP};
            // The length less one is the index of the last character.
            LRESULT last = SendMessageA(text, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0) - 1;
            // The last character that is not a line break.
            for (char at[2] = {}; last > 0; --last) {
                // A range of one character, from last up to but not including last + 1; at has
                // room for it and the terminator. A text of nothing but line breaks takes last
                // down to 0 and fails the check below.
                TEXTRANGEA range{{static_cast<LONG>(last), static_cast<LONG>(last + 1)}, at};
                SendMessageA(text, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
                if (at[0] != '\r' && at[0] != '\n')
                    break;
            }
            ASSERT_GT(last, 0);
            // Scrolled before anything is measured, because the positions below are relative to
            // the control's client area and change with scrolling.
            SendMessageA(text, WM_VSCROLL, SB_BOTTOM, 0);

            // The top of the last character's line, and the height of a line: the one above it.
            const auto top = [&](LRESULT index) {
                POINTL at{};
                // A rich edit control takes the point in wParam and the index in lParam; a plain
                // edit control takes the index in wParam and returns the point.
                SendMessageA(text, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), index);
                return at.y;
            };
            const LRESULT line = SendMessageA(text, EM_LINEFROMCHAR, last, 0);
            const LONG lineTop = top(last);
            // Needs at least two lines, since the height is the distance to the top of the line
            // above: tops at 184 and 200 would give 16.
            const LONG height = lineTop - top(SendMessageA(text, EM_LINEINDEX, line - 1, 0));
            RECT shown{};
            // The formatting rectangle is in client coordinates, as the character positions are,
            // so the two compare directly.
            SendMessageA(text, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
            EXPECT_GT(height, 0);
            EXPECT_GE(lineTop, shown.top) << "line " << line << " at " << lineTop;
            EXPECT_LE(lineTop + height, shown.bottom) << "line " << line << " at " << lineTop;
            controls.end(DialogOk);
        },
        &help, IDC_HELP_TEXT);
}

// Whether the control shows its vertical scroll bar.
bool showsVerticalBar(HWND control)
{
    SCROLLBARINFO bar{};
    // Without the size the call fails, which would read as no scroll bar.
    bar.cbSize = sizeof bar;
    // rgstate[0] is the state of the bar as a whole; the other entries are for its arrows, its
    // page areas and its thumb.
    return GetScrollBarInfo(control, OBJID_VSCROLL, &bar) && !(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

// The bar comes only with a text that does not fit, such as the help at a larger font or in a longer
// translation; the help as it is fits without one.
TEST_F(HelpDialogTest, AVerticalScrollBarShowsOnlyWhenTheTextDoesNotFit)
{
    const auto lines = [](int count) {
        // The empty entry before the semicolon is colour 0, the default, so \cf1 picks the blue
        // after it. The space before each "Line" ends the control word in front of it and is not
        // shown.
        std::string text = "{\\rtf1\\ansi{\\colortbl ;\\red0\\green0\\blue128;}\\cf1";
        for (int line = 1; line <= count; ++line)
            text += " Line " + std::to_string(line) + "\\par";
        return text + "}";
    };
    // The documents are given spans into these strings, so both are named variables that live
    // through both runs.
    const std::string shortText = lines(3), longText = lines(80);
    const HelpDocument fitting{std::span<const char>(shortText.data(), shortText.size())};
    const HelpDocument longer{std::span<const char>(longText.data(), longText.size())};
    for (const auto& [document, expected] : {std::pair{&fitting, false}, std::pair{&longer, true}}) {
        // Starts as the wrong answer, so the check fails if the dialog never opens and the
        // function below never runs.
        bool shown = !expected;
        run(
            IDD_MOUSE_AND_KEYBOARD,
            [&](HWND dialog, DialogControls& controls) {
                shown = showsVerticalBar(GetDlgItem(dialog, IDC_HELP_TEXT));
                controls.end(DialogOk);
            },
            document, IDC_HELP_TEXT);
        EXPECT_EQ(shown, expected) << (expected ? "the longer text" : "the short text");
    }
}

} // namespace
} // namespace kelvar
