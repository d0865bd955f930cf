// The page's functions reached through emscripten: EM_JS bodies run in the page, and the page
// calls the program back through the exported functions.
#include "frontend/web/WebBridge.h"

#include "frontend/web/WebMarkup.h"
#include "shell/CellInput.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Joins the C++ program to the page's JavaScript: thin wrappers turn C++ values into pointers,
// lengths and numbers for the EM_JS functions, and turn what comes back into C++ types. Texts made
// by the page lie on the program's heap and go through taken, which copies and frees them. In the
// other direction the page calls the exported functions on the sink given to attachSink, and
// takeEvent fetches the events themselves. Questions to the user return at once; their answers
// come later through KelvarPage.postAnswer.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using CString = std::unique_ptr<char, FreeDeleter>;

// Takes over a text allocated with malloc: the temporary CString frees it at the end of the return
// statement, once std::string has copied it. Null stays apart from an empty text, which
// storageItem relies on to tell a missing item from an empty one.
std::optional<std::string> taken(char* text)
{
    if (!text)
        return std::nullopt;
    return std::string(CString(text).get());
}

// The text's lines as std::getline reads them (none after a last newline), split here: a string
// stream would bring the C++ locales into the page.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a newline ends at the text's size, and start then lies past it,
        // which ends the loop. "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a".
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

// clang-format off
EM_JS(int, js_take_event, (int* numbers, char** text), {
    const e = KelvarPage.take();
    if (!e) return 0;
    HEAP32[numbers >> 2] = e.k;
    HEAP32[(numbers >> 2) + 1] = e.a || 0;
    HEAP32[(numbers >> 2) + 2] = e.b || 0;
    HEAP32[(numbers >> 2) + 3] = e.c || 0;
    HEAP32[text >> 2] = e.s ? allocateUTF8(e.s) : 0;
    return 1;
});
// Both closures hold the bare address of the sink, so it has to stay alive and in place for as
// long as the page may call them.
EM_JS(void, js_attach, (kelvar::web::EventSink* sink), {
    KelvarPage.attach({ events: () => _kelvar_events_posted(sink), idle: () => _kelvar_idle_time(sink) });
});
EM_JS(void, js_detach, (), { KelvarPage.attach(null); });
EM_JS(void, js_request_idle, (), { KelvarPage.requestIdle(); });
// The first four texts must be valid JSON, since JSON.parse throws even on an empty one; the
// language is passed as plain text.
EM_JS(void, js_start_page, (const char* menus, const char* chords, const char* pad, const char* texts,
                            const char* language), {
    KelvarPage.start(JSON.parse(UTF8ToString(menus)), JSON.parse(UTF8ToString(chords)), JSON.parse(UTF8ToString(pad)),
                     JSON.parse(UTF8ToString(texts)), UTF8ToString(language));
    KelvarAccess.start();
});
EM_JS(void, js_relabel_page, (const char* menus, const char* texts, const char* language), {
    KelvarPage.relabel(JSON.parse(UTF8ToString(menus)), JSON.parse(UTF8ToString(texts)), UTF8ToString(language));
});
// Falls back from the list to the single language and then to an empty string, which
// browserLanguages drops. The newline is the separator that linesOf splits at.
EM_JS(char*, js_browser_languages, (), {
    const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return allocateUTF8(Array.from(languages).join("\n"));
});
EM_JS(void, js_set_board_size, (int width, int height, int multiple), {
    KelvarPage.setBoardSize(width, height, multiple);
});
// HEAP32 and HEAPF64 are indexed by element, so a byte address is shifted by 2 for a 4-byte int
// and by 3 for an 8-byte double: the int at address 4096 is HEAP32[1024] and the one after it
// HEAP32[1025].
EM_JS(int, js_board_box, (int* size, double* ratio), {
    const box = KelvarPage.boardBox();
    HEAP32[size >> 2] = box.width;
    HEAP32[(size >> 2) + 1] = box.height;
    HEAPF64[ratio >> 3] = box.ratio;
    return box.fitting ? 1 : 0;
});
EM_JS(int, js_menu_bar_height, (), { return KelvarPage.menuBarHeight(); });
EM_JS(int, js_status_height, (), { return KelvarPage.statusHeight(); });
EM_JS(void, js_show_status, (const char* text, int length), {
    KelvarPage.showStatus(UTF8ToString(text, length));
});
// Array.from copies the widths, so the page is left with no view into the program's memory.
EM_JS(void, js_set_status_parts, (const int* widths, int count), {
    KelvarPage.setStatusParts(Array.from(HEAP32.subarray(widths >> 2, (widths >> 2) + count)));
});
EM_JS(void, js_set_status_part, (int part, const char* text, int length), {
    KelvarPage.setStatusPart(part, UTF8ToString(text, length));
});
EM_JS(void, js_show_window, (), { KelvarPage.show(); });
EM_JS(void, js_set_title, (const char* title, int length), { KelvarPage.setTitle(UTF8ToString(title, length)); });
// The subarray is a view of the caller's pixels and not a copy, so the page must be done with it
// when the call returns. A picture of 10 by 10 pixels covers 400 bytes.
EM_JS(void, js_paint, (const std::uint8_t* rgba, int width, int height, int x, int y), {
    KelvarPage.paint(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, x, y);
});
EM_JS(void, js_update_board_grid, (const char* json, int length), {
    KelvarAccess.updateBoard(JSON.parse(UTF8ToString(json, length)));
});
// Each state has three values: a negative number becomes null, 0 false and anything above true.
EM_JS(void, js_set_menu_item, (int command, int checked, int grayed), {
    KelvarPage.setItem(command, checked < 0 ? null : checked > 0, grayed < 0 ? null : grayed > 0);
});
EM_JS(void, js_pop_up_cell_menu, (int x, int y), { KelvarPage.popUpCellMenu(x, y); });
EM_JS(void, js_show_ended, (int code), { KelvarPage.ended(code); });
EM_JS(void, js_open_dialog, (const char* model, const char* html), {
    KelvarPage.openDialog(JSON.parse(UTF8ToString(model)), UTF8ToString(html));
});
// The count of lines, then each line's count of widths and its widths.
EM_JS(double*, js_document_lines, (), {
    const lines = KelvarPage.documentLines();
    const values = [lines.length].concat(...lines.map((cells) => [cells.length].concat(cells)));
    const at = _malloc(values.length * 8);
    HEAPF64.set(values, at >> 3);
    return at;
});
EM_JS(void, js_set_tab_interval, (int pixels), { KelvarPage.setTabInterval(pixels); });
EM_JS(void, js_post_dialog_paint, (), { KelvarPage.postPaint(); });
EM_JS(void, js_close_dialog, (), { KelvarPage.closeDialog(); });
EM_JS(void, js_draw_picture, (int id, const std::uint8_t* rgba, int width, int height), {
    KelvarPage.drawPicture(id, HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, js_set_number, (int id, const char* property, int value), {
    const c = KelvarPage.control(id);
    if (c) c[UTF8ToString(property)] = value;
});
// The "| 0" cuts off a fraction and turns NaN, as from a property that does not exist, into 0. A
// result of 0 can therefore also mean that there is no such control.
EM_JS(int, js_number, (int id, const char* property), {
    const c = KelvarPage.control(id);
    return c ? Number(c[UTF8ToString(property)]) | 0 : 0;
});
// The id may belong to the input itself or to an element around it, in which case the input inside
// is looked up. When neither is found nothing happens.
EM_JS(void, js_set_checked, (int id, int checked), {
    const c = KelvarPage.control(id);
    const box = c && (c.tagName === "INPUT" ? c : c.querySelector("input"));
    if (box) box.checked = !!checked;
});
EM_JS(int, js_checked, (int id), {
    const c = KelvarPage.control(id);
    const box = c && (c.tagName === "INPUT" ? c : c.querySelector("input"));
    return box && box.checked ? 1 : 0;
});
// A text entry takes the plain text as its value, any other control the text's markup.
EM_JS(void, js_set_text, (int id, const char* html, int length, const char* plain, int plainLength), {
    const c = KelvarPage.control(id);
    if (c && c.tagName === "INPUT") c.value = UTF8ToString(plain, plainLength);
    else if (c) c.innerHTML = UTF8ToString(html, length);
});
// A control that is no input, or is not there, gives an empty text and not null.
EM_JS(char*, js_control_text, (int id), {
    const c = KelvarPage.control(id);
    return allocateUTF8(c && c.tagName === "INPUT" ? c.value : "");
});
EM_JS(char*, js_page_address, (), { return allocateUTF8(location.href.split("#")[0]); });
// slice(1) drops the "#". An address without a fragment gives null, which addressFragment passes
// on as no value.
EM_JS(char*, js_address_fragment, (), {
    const fragment = location.hash.slice(1);
    if (!fragment) return 0;
    try {
        // decodeURIComponent throws on a malformed escape such as "%zz"; the fragment is then
        // handed over as it stands.
        return allocateUTF8(decodeURIComponent(fragment));
    } catch (e) {
        return allocateUTF8(fragment);
    }
});
// Measures the text in a hidden copy of the control. Absolute position keeps the copy from moving
// its neighbours, and hidden visibility, unlike display none, still gives it a width. Taking the
// larger of the present width and the copy's lets calls for several texts end with room for the
// widest.
EM_JS(void, js_reserve, (int id, const char* html, int length), {
    const c = KelvarPage.control(id);
    if (!c) return;
    const probe = c.cloneNode(false);
    probe.innerHTML = UTF8ToString(html, length);
    probe.style.position = "absolute";
    probe.style.visibility = "hidden";
    c.parentNode.appendChild(probe);
    c.style.minWidth = Math.max(c.offsetWidth, probe.offsetWidth) + "px";
    probe.remove();
});
// A label cannot be disabled, so the input inside it is, and a label passed here must hold one.
// The class goes on the outer element, so that the label's text can be styled with it.
EM_JS(void, js_enable, (int id, int enabled), {
    const c = KelvarPage.control(id);
    if (!c) return;
    const inner = c.tagName === "LABEL" ? c.querySelector("input") : c;
    inner.disabled = !enabled;
    c.classList.toggle("disabled", !enabled);
});
// Zero is a real position; a negative number is what becomes null.
EM_JS(void, js_set_progress, (int id, int position, int maximum), {
    KelvarPage.setProgress(id, position < 0 ? null : position, maximum < 0 ? null : maximum);
});
// Returns while the message is still open. The null answer posted afterwards tells the program
// that it was closed.
EM_JS(void, js_message, (const char* text, const char* caption), {
    KelvarPage.message(UTF8ToString(text), UTF8ToString(caption)).then(() => KelvarPage.postAnswer(null));
});
// The folder is decoded before the promise, because the pointers come from temporaries in
// askOpenFile that are gone when the user has chosen. The file is written into emscripten's file
// system before its name is posted, so it is there when the answer arrives; the folder must
// already exist. A slash in the name becomes "_", which keeps the name a single path component. No
// choice posts null.
EM_JS(void, js_ask_open, (const char* title, const char* accept, const char* folder), {
    const into = UTF8ToString(folder);
    KelvarPage.askOpen(UTF8ToString(title), UTF8ToString(accept)).then((file) => {
        if (!file) return KelvarPage.postAnswer(null);
        const name = file.name.split("/").join("_");
        FS.writeFile(into + "/" + name, file.bytes);
        KelvarPage.postAnswer(name);
    });
});
// Nothing is written here, just the name is posted. An empty name counts as a cancelled question,
// and slashes are replaced as in js_ask_open.
EM_JS(void, js_ask_save, (const char* title, const char* name), {
    KelvarPage.askSave(UTF8ToString(title), UTF8ToString(name))
        .then((chosen) => KelvarPage.postAnswer(chosen ? chosen.split("/").join("_") : null));
});
// slice copies the bytes, unlike the subarray in js_paint, so the page can still use them after
// the caller's buffer is gone.
EM_JS(void, js_download, (const char* name, const char* bytes, int size), {
    KelvarPage.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(char*, js_storage_item, (const char* name), {
    try {
        const value = localStorage.getItem(UTF8ToString(name));
        // Compared with null and not tested for truth, so that a stored empty string is not taken
        // for a missing item.
        return value === null ? 0 : allocateUTF8(value);
    } catch (e) {
        // A browser that denies access to the storage throws; the item then counts as missing.
        return 0;
    }
});
// 0 stored, 1 the storage is full (each browser names its quota error its own way), 2 refused.
EM_JS(int, js_set_storage_item, (const char* name, const char* value), {
    try {
        localStorage.setItem(UTF8ToString(name), UTF8ToString(value));
        return 0;
    } catch (e) {
        const full = e && (e.name === "QuotaExceededError" || e.name === "NS_ERROR_DOM_QUOTA_REACHED" ||
                           e.code === 22 || e.code === 1014);
        return full ? 1 : 2;
    }
});
EM_JS(char*, js_storage_names, (), {
    try {
        const names = [];
        for (let i = 0; i < localStorage.length; ++i) names.push(localStorage.key(i));
        return allocateUTF8(names.join("\n"));
    } catch (e) {
        return 0;
    }
});
EM_JS(double, js_milliseconds, (), { return performance.now(); });
EM_JS(void, js_start_timer, (int id, int interval), { KelvarPage.startTimer(id, interval); });
EM_JS(void, js_stop_timer, (int id), { KelvarPage.stopTimer(id); });
EM_JS(void, js_print_sheets, (const char* svgs, int length, int open), {
    KelvarPage.printSheets(UTF8ToString(svgs, length), open !== 0);
});
EM_JS(void, js_set_clipboard, (const char* text, int length), {
    // Without the page's focus or the permission the browser refuses, and the clipboard stays.
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text, length)).catch(() => {});
});
// clang-format on

extern "C" {

// EMSCRIPTEN_KEEPALIVE keeps the linker from dropping a function that no C++ code calls, and
// extern "C" keeps its name plain, so that js_attach can reach it with a leading underscore.
EMSCRIPTEN_KEEPALIVE void kelvar_events_posted(kelvar::web::EventSink* sink)
{
    sink->eventsPosted();
}

EMSCRIPTEN_KEEPALIVE void kelvar_idle_time(kelvar::web::EventSink* sink)
{
    sink->idleTime();
}

} // extern "C"

namespace kelvar::web {

void attachSink(EventSink& sink)
{
    js_attach(&sink);
}

// Has to run before the sink is destroyed, or the page's closures would call into freed memory.
void detachSink()
{
    js_detach();
}

void requestIdle()
{
    js_request_idle();
}

// Fetches one event a call and gives nullopt when none is waiting. The four numbers are the kind
// and the event's a, b and c in the order js_take_event stores them; an event without a text gets
// an empty one.
std::optional<Event> takeEvent()
{
    int numbers[4] = {};
    char* text = nullptr;
    if (!js_take_event(numbers, &text))
        return std::nullopt;
    return Event{static_cast<EventKind>(numbers[0]), numbers[1], numbers[2], numbers[3],
                 taken(text).value_or("")};
}

void startPage(const std::string& menusJson, const std::string& chordsJson, const std::string& padJson,
               const std::string& textsJson, std::string_view language)
{
    js_start_page(menusJson.c_str(), chordsJson.c_str(), padJson.c_str(), textsJson.c_str(),
                  std::string(language).c_str());
}

void relabelPage(const std::string& menusJson, const std::string& textsJson, std::string_view language)
{
    js_relabel_page(menusJson.c_str(), textsJson.c_str(), std::string(language).c_str());
}

std::vector<std::string> browserLanguages()
{
    std::vector<std::string> languages;
    for (std::string& line : linesOf(taken(js_browser_languages()).value_or("")))
        if (!line.empty())
            languages.push_back(std::move(line));
    return languages;
}

void setBoardSize(int width, int height, int multiple)
{
    js_set_board_size(width, height, multiple);
}

BoardBox boardBox()
{
    int size[2] = {};
    double ratio = 1;
    const bool fitting = js_board_box(size, &ratio) != 0;
    // A ratio that is zero, negative or NaN fails the comparison and becomes 1, so callers can
    // scale by it.
    return {{size[0], size[1]}, ratio > 0 ? ratio : 1, fitting};
}

int menuBarHeight()
{
    return js_menu_bar_height();
}

int statusHeight()
{
    return js_status_height();
}

void showStatus(std::string_view text)
{
    // A string_view need not end in a NUL, so its length goes along and UTF8ToString stops there.
    js_show_status(text.data(), static_cast<int>(text.size()));
}

void setStatusParts(std::span<const int> widths)
{
    js_set_status_parts(widths.data(), static_cast<int>(widths.size()));
}

void setStatusPart(int part, std::string_view text)
{
    js_set_status_part(part, text.data(), static_cast<int>(text.size()));
}

void showWindow()
{
    js_show_window();
}

void setTitle(std::string_view title)
{
    js_set_title(title.data(), static_cast<int>(title.size()));
}

// rgba must hold at least width * height * 4 bytes, since the page's side works out the range from
// the two sizes and not from the span.
void paintBoard(std::span<const std::uint8_t> rgba, int width, int height, int x, int y)
{
    js_paint(rgba.data(), width, height, x, y);
}

void updateBoardGrid(std::string_view changesJson)
{
    js_update_board_grid(changesJson.data(), static_cast<int>(changesJson.size()));
}

void setMenuItem(int command, int checked, int grayed)
{
    js_set_menu_item(command, checked, grayed);
}

void popUpCellMenu(int x, int y)
{
    js_pop_up_cell_menu(x, y);
}

void showEnded(int exitCode)
{
    js_show_ended(exitCode);
}

void openDialog(const std::string& dialogJson, const std::string& documentHtml)
{
    js_open_dialog(dialogJson.c_str(), documentHtml.c_str());
}

std::vector<TabbedLine> documentLines()
{
    // Handed over as numbers: text would need a number reader that brings long double arithmetic.
    const std::unique_ptr<double, FreeDeleter> values(js_document_lines());
    const double* at = values.get();
    // Two lines with the widths 30, 40 and 50 arrive as 2, 2, 30, 40, 1, 50: the first number
    // sizes the vector, then each line takes its count and that many widths. The unique_ptr frees
    // the block after the last is copied.
    std::vector<TabbedLine> lines(static_cast<std::size_t>(*at++));
    for (TabbedLine& line : lines) {
        const auto count = static_cast<std::size_t>(*at++);
        line.cells.assign(at, at + count);
        at += count;
    }
    return lines;
}

void setDocumentTabInterval(int pixels)
{
    js_set_tab_interval(pixels);
}

void postDialogPaint()
{
    js_post_dialog_paint();
}

void closeDialog()
{
    js_close_dialog();
}

void drawDialogPicture(int control, std::span<const std::uint8_t> rgba, int width, int height)
{
    js_draw_picture(control, rgba.data(), width, height);
}

void setControlNumberProperty(int control, const char* property, int value)
{
    js_set_number(control, property, value);
}

int controlNumberProperty(int control, const char* property)
{
    return js_number(control, property);
}

void setControlChecked(int control, bool checked)
{
    js_set_checked(control, checked);
}

bool controlChecked(int control)
{
    return js_checked(control);
}

void setControlText(int control, std::string_view text)
{
    // Both forms are passed because the kind of control is known only in the page: an input gets
    // the text unchanged, anything else the markup.
    const std::string html = mnemonicHtml(text);
    js_set_text(control, html.data(), static_cast<int>(html.size()), text.data(),
                static_cast<int>(text.size()));
}

std::string pageAddress()
{
    return taken(js_page_address()).value_or("");
}

std::optional<std::string> addressFragment()
{
    return taken(js_address_fragment());
}

std::string controlText(int control)
{
    return taken(js_control_text(control)).value_or("");
}

void reserveRoomForText(int control, std::string_view text)
{
    // The same markup as setControlText shows, so the measured width is that of the text when it
    // is set.
    const std::string html = mnemonicHtml(text);
    js_reserve(control, html.data(), static_cast<int>(html.size()));
}

void enableControl(int control, bool enabled)
{
    js_enable(control, enabled);
}

void setProgress(int control, int position, int maximum)
{
    js_set_progress(control, position, maximum);
}

void showMessage(std::string_view text, std::string_view caption)
{
    // The copies supply the terminating NUL and live until the call returns, which is enough
    // because js_message decodes both texts before it does.
    js_message(std::string(text).c_str(), std::string(caption).c_str());
}

void askOpenFile(std::string_view title, std::string_view accept, std::string_view folder)
{
    js_ask_open(std::string(title).c_str(), std::string(accept).c_str(), std::string(folder).c_str());
}

void askSaveName(std::string_view title, std::string_view defaultName)
{
    js_ask_save(std::string(title).c_str(), std::string(defaultName).c_str());
}

void download(std::string_view name, std::span<const char> bytes)
{
    js_download(std::string(name).c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<std::string> storageItem(std::string_view name)
{
    return taken(js_storage_item(std::string(name).c_str()));
}

StorageWrite setStorageItem(std::string_view name, std::string_view value)
{
    const int outcome = js_set_storage_item(std::string(name).c_str(), std::string(value).c_str());
    return outcome == 0 ? StorageWrite::Stored : outcome == 1 ? StorageWrite::Full : StorageWrite::Refused;
}

std::vector<std::string> storageItemNames()
{
    std::vector<std::string> names;
    const std::optional<std::string> all = taken(js_storage_names());
    // Without this an empty storage would yield one empty name, as the text after the last newline
    // is added unconditionally below.
    if (!all || all->empty())
        return names;
    std::size_t start = 0;
    // For "a\nb" the loop adds "a", and the line after it adds "b", which no newline follows.
    for (std::size_t end; (end = all->find('\n', start)) != std::string::npos; start = end + 1)
        names.push_back(all->substr(start, end - start));
    names.push_back(all->substr(start));
    return names;
}

void startTimer(int id, std::uint32_t interval)
{
    js_start_timer(id, static_cast<int>(interval));
}

void stopTimer(int id)
{
    js_stop_timer(id);
}

void showPrintSheets(std::string_view svgs, bool openDialog)
{
    js_print_sheets(svgs.data(), static_cast<int>(svgs.size()), openDialog ? 1 : 0);
}

void setClipboardText(std::string_view text)
{
    js_set_clipboard(text.data(), static_cast<int>(text.size()));
}

std::uint32_t milliseconds()
{
    // Converting a double too large for 32 bits directly would be undefined, so it goes through 64
    // bits and then wraps: 4294967297.5 becomes 4294967297 and then 1. The count starts again from
    // 0 after about 49.7 days, and unsigned differences stay right across that point.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(js_milliseconds()));
}

} // namespace kelvar::web

// The wheel's target, asked by the page while it handles the wheel event: whether to cancel the
// page's scroll has to be known before the event handler returns.
// clang-format off
EM_JS(void, js_offer_wheel_target, (const kelvar::ShellState* shell), {
    KelvarPage.setWheelTarget((x, y) => _kelvar_digit_cell_at(shell, x, y) !== 0);
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE int kelvar_digit_cell_at(const kelvar::ShellState* shell, int x, int y)
{
    return kelvar::isDigitCellAt(*shell, x, y) ? 1 : 0;
}

// The page keeps the shell's address for later wheel events, so the shell must live as long as the
// page can ask.
void kelvar::web::offerWheelTarget(const ShellState& shell)
{
    js_offer_wheel_target(&shell);
}
