// JSON and HTML written by hand: the shapes are small and fixed.
#include "frontend/web/WebMarkup.h"

#include "frontend/web/WebKeys.h"
#include "platform/text/MnemonicText.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cstdio>

namespace kelvar {

namespace {

// Turns the UI model, its shortcuts and a rich text document into JSON and HTML strings for the
// page. A menu or control text has its mnemonic read first, is then escaped as HTML with the
// mnemonic underlined, and is last quoted as a JSON string; that order matters, since each step
// works on the result of the one before. Menus are walked recursively, while a dialog becomes one
// flat list of controls. No state is kept between calls.
constexpr int TwipsPerPixel = 15; // 1440 twips an inch, 96 pixels an inch

std::string_view kindName(ui::ItemKind kind)
{
    switch (kind) {
    case ui::ItemKind::Command:
        return "command";
    case ui::ItemKind::Check:
        return "check";
    case ui::ItemKind::Radio:
        return "radio";
    case ui::ItemKind::Separator:
        return "separator";
    case ui::ItemKind::Popup:
        return "popup";
    }
    // Reached only by a value outside the enumerators above, which then passes for an ordinary
    // command.
    return "command";
}

std::string_view roleName(ui::ControlRole role)
{
    switch (role) {
    case ui::ControlRole::Label:
        return "label";
    case ui::ControlRole::Trackbar:
        return "trackbar";
    case ui::ControlRole::CheckBox:
        return "checkbox";
    case ui::ControlRole::ProgressBar:
        return "progress";
    case ui::ControlRole::Button:
        return "button";
    case ui::ControlRole::RichText:
        return "richtext";
    case ui::ControlRole::Picture:
        return "picture";
    case ui::ControlRole::TextEntry:
        return "entry";
    }
    return "label";
}

std::string number(double value)
{
    // %g drops trailing zeros, so 12.0 is written "12" and 9.5 stays "9.5"; both forms are valid
    // in JSON and in CSS.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The shortcut a menu shows beside the item: its key in the browser, named in the catalog's language.
std::string shownShortcut(const ui::MenuItem& item, const MessageCatalog& catalog)
{
    // A shortcut that does not parse is shown as the model writes it, though still translated. One
    // that the browser takes for zooming is shown as none, in step with webChordsJson, which
    // leaves it out too.
    const std::optional<WebShortcut> chord = parseShortcut(item.shortcut);
    if (chord && browserZooms(*chord))
        return "";
    return translatedShortcut(chord ? shortcutText(webChord(*chord)) : std::string(item.shortcut), catalog);
}

std::string mnemonicJson(std::string_view marked)
{
    // A text without a mnemonic yields a zero character and so an empty JSON string, never null.
    const char32_t mnemonic = readMnemonics(marked).mnemonic();
    return jsonString(mnemonic ? utf8(mnemonic) : "");
}

bool holdsCommand(std::span<const ui::MenuItem> items, CommandId command)
{
    // Searches submenus at any depth, so a command nested further down still counts for its top
    // popup.
    return std::any_of(items.begin(), items.end(), [&](const ui::MenuItem& item) {
        return item.command == command || holdsCommand(item.items, command);
    });
}

std::string itemsJson(std::span<const ui::MenuItem> items, const MessageCatalog& catalog)
{
    std::string json = "[";
    for (const ui::MenuItem& item : items) {
        // A length of 1 means that only the opening bracket is there, so the first item gets no
        // comma.
        if (json.size() > 1)
            json += ",";
        // The mnemonic is read from the translation, not from the English text, so the letter
        // handed over is the one underlined.
        const std::string_view text = catalog.find(item.text);
        json += "{\"kind\":" + jsonString(kindName(item.kind)) +
                ",\"html\":" + jsonString(mnemonicHtml(text)) + ",\"mnemonic\":" + mnemonicJson(text) +
                ",\"shortcut\":" + jsonString(shownShortcut(item, catalog)) +
                ",\"command\":" + std::to_string(item.command) +
                ",\"items\":" + itemsJson(item.items, catalog) + "}";
    }
    return json + "]";
}

// The double quote is escaped as well because documentHtml puts a font name inside a style
// attribute.
std::string escapedHtml(std::string_view text)
{
    std::string html;
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string fontFamily(const RichDocument& document, int number)
{
    // The first font with the run's number wins. A font named X of family "roman" gives 'X',
    // serif; a nameless one gives the generic family alone, and an unknown number falls to
    // sans-serif.
    for (const RichFont& font : document.fonts)
        if (font.number == number) {
            const std::string generic = font.family == "roman"    ? "serif"
                                        : font.family == "modern" ? "monospace"
                                                                  : "sans-serif";
            return font.name.empty() ? generic : "'" + escapedHtml(font.name) + "', " + generic;
        }
    return "sans-serif";
}

} // namespace

std::string jsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the test for
        // control characters below; as unsigned it is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            json += escape;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string mnemonicHtml(std::string_view marked)
{
    // The marks are byte offsets into the unescaped text, so the text is cut first and each piece
    // escaped on its own. Escaping first would shift them: a '&' grows from one byte to five.
    const MnemonicText read = readMnemonics(marked);
    if (read.marked.empty())
        return escapedHtml(read.text);
    // The whole of a UTF-8 character is underlined: its lead byte and the bytes that continue it.
    const std::size_t at = read.marked.front();
    // For a two-byte letter C3 96 at offset 4, end starts at 5; 96 masked with C0 is 80, so end
    // moves to 6 and both bytes are underlined.
    std::size_t end = at + 1;
    while (end < read.text.size() && (static_cast<unsigned char>(read.text[end]) & 0xC0) == 0x80)
        ++end;
    return escapedHtml(read.text.substr(0, at)) + "<u>" + escapedHtml(read.text.substr(at, end - at)) +
           "</u>" + escapedHtml(read.text.substr(end));
}

std::string menusJson(const ui::Model& model, CommandId cellCommand, const MessageCatalog& catalog)
{
    std::string json = "[";
    for (const ui::MenuItem& popup : model.webMenuBar) {
        if (json.size() > 1)
            json += ",";
        // The catalog is looked up by the English text, so the model passed in must not be
        // translated already.
        const std::string_view text = catalog.find(popup.text);
        json += "{\"html\":" + jsonString(mnemonicHtml(text)) + ",\"mnemonic\":" + mnemonicJson(text) +
                ",\"isCellMenu\":" + (holdsCommand(popup.items, cellCommand) ? "true" : "false") +
                ",\"items\":" + itemsJson(popup.items, catalog) + "}";
    }
    return json + "]";
}

std::string webChordsJson(const ui::Model& model)
{
    std::string json = "[";
    // Zoom chords are left out so that the page does not hold them back from the browser.
    // Duplicates are not filtered.
    const auto add = [&json](WebShortcut chord) {
        if (browserZooms(chord))
            return;
        if (json.size() > 1)
            json += ",";
        json += jsonString(chordName(webChord(chord)));
    };
    for (const ui::Accelerator& accelerator : model.accelerators)
        add({accelerator.key, accelerator.modifiers});
    // Alt with a top-row digit is the shell's (the pencil marks).
    for (int digit = 0; digit < 10; ++digit)
        add({keyAfter(Key::Digit0, digit), ModifierKeys::Alt});
    return json + "]";
}

std::string numberPadJson()
{
    // Counts up from the first command, so the nine value commands and the nine mark commands must
    // each have consecutive numbers in ResourceIds.h.
    const auto run = [](int first) {
        std::string list = "[";
        for (int digit = 0; digit < 9; ++digit)
            list += (digit ? "," : "") + std::to_string(first + digit);
        return list + "]";
    };
    return "{\"toggle\":" + std::to_string(IDM_NUMBER_PAD) + ",\"values\":" + run(IDM_VALUE_1) +
           ",\"marks\":" + run(IDM_MARK_1) + ",\"clear\":" + std::to_string(IDM_CLEAR) +
           ",\"clearMarks\":" + std::to_string(IDM_CLEAR_MARKS) + ",\"undo\":" + std::to_string(IDM_UNDO) +
           ",\"redo\":" + std::to_string(IDM_REDO) + ",\"lock\":" + std::to_string(IDM_LOCK) + "}";
}

std::string dialogJson(const ui::Dialog& dialog)
{
    std::string json = "{\"caption\":" + jsonString(dialog.caption) + ",\"controls\":[";
    // The string already holds the caption here, so its length cannot tell the first control as it
    // does in the menu lists.
    bool first = true;
    for (const ui::DialogControl& c : dialog.controls) {
        if (!first)
            json += ",";
        first = false;
        // Texts are taken as they stand, with no catalog: the dialog must come from a model
        // already in the page's language.
        json +=
            "{\"role\":" + jsonString(roleName(c.role)) + ",\"id\":" + std::to_string(c.id) +
            ",\"html\":" + jsonString(mnemonicHtml(c.text)) + ",\"picture\":" + std::to_string(c.picture) +
            ",\"row\":" + std::to_string(c.row) + ",\"column\":" + std::to_string(c.column) +
            ",\"columnSpan\":" + std::to_string(c.columnSpan) +
            ",\"isDefault\":" + (c.isDefault ? "true" : "false") +
            ",\"centred\":" + (c.centred ? "true" : "false") +
            ",\"framed\":" + (c.framed ? "true" : "false") + ",\"ticks\":" + (c.ticks ? "true" : "false") +
            ",\"valueLabel\":" + std::to_string(c.valueLabel) + ",\"widthChars\":" + number(c.widthChars) +
            ",\"heightLines\":" + number(c.heightLines) + "}";
    }
    return json + "],\"columns\":" + std::to_string(dialog.columns) + "}";
}

std::string documentHtml(const RichDocument& document)
{
    std::string html;
    for (const RichParagraph& paragraph : document.paragraphs) {
        // Whole pixels, rounded towards zero: an indent of 720 twips gives 48px, one of 725 also
        // 48px.
        html += "<p style=\"margin-left:" + std::to_string(paragraph.leftIndent / TwipsPerPixel) + "px\">";
        for (const RichRun& run : paragraph.runs) {
            // Sizes come in half points, and dividing by 2.0 keeps the half: 19 gives 9.5pt.
            std::string style = "font-family:" + fontFamily(document, run.font) +
                                ";font-size:" + number(run.halfPoints / 2.0) + "pt";
            // A run without a colour sets none and so inherits the page's.
            if (run.colour) {
                char colour[16];
                std::snprintf(colour, sizeof colour, "#%02x%02x%02x", run.colour->red, run.colour->green,
                              run.colour->blue);
                style += ";color:";
                style += colour;
            }
            if (run.bold)
                style += ";font-weight:bold";
            if (run.underline)
                style += ";text-decoration:underline";
            html += "<span style=\"" + style + "\">" + escapedHtml(run.text) + "</span>";
        }
        html += "</p>";
    }
    return html;
}

} // namespace kelvar
