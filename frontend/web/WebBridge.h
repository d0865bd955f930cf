// The calls between the program and the page (frontend/web/page.js): the page's events, which the
// page hands to the program's sink after each post, and what the program asks of the page. The
// only file that knows emscripten's JavaScript interface is WebBridge.cpp.
#pragma once

#include "frontend/web/WebSettingsRules.h"
#include "platform/Rect.h"
#include "platform/richtext/TabStops.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar {
struct ShellState;
}

namespace kelvar::web {

enum class EventKind : int {
    None,
    Key,           // a: modifier keys, text: KeyboardEvent.code
    Move,          // a, b: the point on the board, c: modifier keys
    LeftDown,      // as Move
    RightDown,     // as Move
    Wheel,         // a: 120 a notch, up positive; c: modifier keys
    Command,       // a: command id
    Highlight,     // a: 0 command (b: its id), 1 popup, 2 closed
    Activate,      // a: 1 when the page has the focus
    DialogCommand, // a: control id
    DialogScroll,  // a: trackbar id
    DialogClose,
    DialogPaint,
    Answer,   // a box or a file chooser closed; a: 1 when a file was chosen, text: its name
    Timer,    // a: the timer's id
    Tap,      // a touch's or a pen's, as Move
    Fit,      // the board's box or the device's pixel ratio changed
    TakeOver, // the kept game's Take Over, pressed while the page had no dialog, box or menu open
    Print,    // the browser prints (its Ctrl+P or menu); c: modifier keys
};

struct Event {
    EventKind kind = EventKind::None;
    int a = 0, b = 0, c = 0;
    std::string text;
};

// What the page calls in the program, each from a task of the page's own, never from inside a
// call of the program's.
class EventSink {
public:
    virtual ~EventSink() = default;

    // Events are waiting for takeEvent.
    virtual void eventsPosted() = 0;
    // The idle time that requestIdle asked for: the browser has had its turn since.
    virtual void idleTime() = 0;
};

// The page hands its events to sink from now on (the ones waiting already too); sink must live
// as long as the page, or until detachSink.
void attachSink(EventSink& sink);
void detachSink();
// The next event the page posted, or none.
std::optional<Event> takeEvent();
// Asks for one call of idleTime after the browser has handled input and painted.
void requestIdle();

// The menu bar, the context menu and the number pad from their descriptions (JSON), with the chords
// whose browser use the page cancels, the page's own texts (pageTextsJson) and its language (the
// lang attribute).
void startPage(const std::string& menusJson, const std::string& chordsJson, const std::string& padJson,
               const std::string& textsJson, std::string_view language);
// The menus' and the page's own texts in another language (the menus as startPage's, their items'
// marks kept); language is the page's lang attribute.
void relabelPage(const std::string& menusJson, const std::string& textsJson, std::string_view language);
// navigator.languages, the browser's languages in the user's order.
std::vector<std::string> browserLanguages();
// The board's canvas: width x height pixels of the board, each multiple x multiple device pixels.
void setBoardSize(int width, int height, int multiple);

// The room for the board in device pixels, the device pixels per CSS pixel, and whether the board
// fills the room (else it keeps the 100 % size).
struct BoardBox {
    Size size;
    double ratio = 1;
    bool fitting = false;
};
BoardBox boardBox();
int menuBarHeight();
int statusHeight();
void showStatus(std::string_view text);
// The status line's parts by width (-1: the rest); the first is the one showStatus fills.
void setStatusParts(std::span<const int> widths);
void setStatusPart(int part, std::string_view text);
void showWindow();
void setTitle(std::string_view title);
// RGBA bytes of a width x height picture placed at (x, y) of the board, before scaling.
void paintBoard(std::span<const std::uint8_t> rgba, int width, int height, int x, int y);
// The hidden grid's changes, as BoardGridMirror gives them.
void updateBoardGrid(std::string_view changesJson);
// -1 leaves that part of the item as it is.
void setMenuItem(int command, int checked, int grayed);
void popUpCellMenu(int x, int y);
void showEnded(int exitCode);

void openDialog(const std::string& dialogJson, const std::string& documentHtml);
// The open document's paragraphs that hold tabs, measured in the page's font from each
// paragraph's edge, where its tab stops count from; and the interval of those stops.
std::vector<TabbedLine> documentLines();
void setDocumentTabInterval(int pixels);
void postDialogPaint();
void closeDialog();
void drawDialogPicture(int control, std::span<const std::uint8_t> rgba, int width, int height);
void setControlNumberProperty(int control, const char* property, int value);
int controlNumberProperty(int control, const char* property);
void setControlChecked(int control, bool checked);
bool controlChecked(int control);
void setControlText(int control, std::string_view text);
// The page's address without its fragment, and the fragment after '#' (decoded), when there is one.
std::string pageAddress();
std::optional<std::string> addressFragment();
// A text entry's text, as typed.
std::string controlText(int control);
// The control keeps at least the width that it needs to show text.
void reserveRoomForText(int control, std::string_view text);
void enableControl(int control, bool enabled);
void setProgress(int control, int position, int maximum); // -1 leaves either as it is

// The page shows a box of its own and posts an Answer when it closes; a file chooser's Answer
// names the chosen file, whose bytes the page has written to folder/name when it was opened.
void showMessage(std::string_view text, std::string_view caption);
void askOpenFile(std::string_view title, std::string_view accept, std::string_view folder);
void askSaveName(std::string_view title, std::string_view defaultName);
void download(std::string_view name, std::span<const char> bytes);

std::optional<std::string> storageItem(std::string_view name);
StorageWrite setStorageItem(std::string_view name, std::string_view value);
std::vector<std::string> storageItemNames();

std::uint32_t milliseconds();
// The page posts a Timer event every interval milliseconds until the timer stops.
void startTimer(int id, std::uint32_t interval);
void stopTimer(int id);
void setClipboardText(std::string_view text);
// The sheets (SVG images) that the page's print style sheet prints; with openDialog the browser's
// print dialog opens after this task.
void showPrintSheets(std::string_view svgs, bool openDialog);

// Lets the page ask, as it handles the wheel, whether a point of the board takes it.
void offerWheelTarget(const ShellState& shell);

} // namespace kelvar::web
