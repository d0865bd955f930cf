// The calls between the program and the page (frontend/web/page.js): the page's events as the
// program's loops take them, and what the program asks of the page. The only file that knows
// emscripten's JavaScript interface is WebBridge.cpp.
#pragma once

#include "frontend/web/WebSettingsRules.h"
#include "platform/richtext/TabStops.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
};

struct Event {
    EventKind kind = EventKind::None;
    int a = 0, b = 0, c = 0;
    std::string text;
};

// The next event the page posted, or none.
std::optional<Event> takeEvent();
// Suspends until the page posts an event.
void waitForEvent();
// Lets the browser deliver input and paint, then goes on.
void yieldToBrowser();

// The menu bar and context menu from the menus' description (JSON), with the chords whose browser
// use the page cancels; the page's whole-pixel scale.
int startPage(const std::string& menusJson, const std::string& chordsJson);
void setBoardSize(int width, int height);
int menuBarHeight();
int statusHeight();
void showStatus(std::string_view text);
void showWindow();
void setTitle(std::string_view title);
// RGBA bytes of a width x height picture placed at (x, y) of the board, before scaling.
void paintBoard(std::span<const std::uint8_t> rgba, int width, int height, int x, int y);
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
// The control keeps at least the width that it needs to show text.
void reserveRoomForText(int control, std::string_view text);
void enableControl(int control, bool enabled);
void setProgress(int control, int position, int maximum); // -1 leaves either as it is

void showMessage(std::string_view text, std::string_view caption);
// The name of the chosen file, whose bytes the page has written to folder/name; none when the
// player cancelled.
std::optional<std::string> askOpenFile(std::string_view title, std::string_view accept,
                                       std::string_view folder);
std::optional<std::string> askSaveName(std::string_view title, std::string_view defaultName);
void download(std::string_view name, std::span<const char> bytes);

std::optional<std::string> storageItem(std::string_view name);
StorageWrite setStorageItem(std::string_view name, std::string_view value);
std::vector<std::string> storageItemNames();

std::uint32_t milliseconds();

} // namespace kelvar::web
