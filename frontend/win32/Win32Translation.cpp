// Menus through GetMenuItemInfoW/SetMenuItemInfoW; dialogs through their child windows, measured
// with DrawTextW in the dialog's font.
#include "frontend/win32/Win32Translation.h"

#include "platform/text/Language.h"
#include "platform/win32/WideText.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kelvar {

namespace {

// Room beside a text that a control draws: a check box's box and the padding of a button.
constexpr int CheckBoxRoom = 20;
constexpr int ButtonPadding = 12;

std::wstring windowText(HWND window)
{
    // One more character makes room for the terminator. The reported length can exceed the real
    // one, so the string is then cut to the count actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void translateWindowText(HWND window, const MessageCatalog& catalog)
{
    const std::wstring english = windowText(window);
    if (english.empty())
        return;
    const std::string utf8 = utf8Of(english);
    const std::string_view translated = catalog.find(utf8);
    if (translated != utf8)
        SetWindowTextW(window, wideOf(translated).c_str());
}

// The width a control needs for its text, or 0 for one that shows no text of its own.
int neededWidth(HWND control, HDC dc)
{
    wchar_t className[32] = {};
    GetClassNameW(control, className, 32);
    const std::wstring name = className;
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const std::wstring text = windowText(control);
    // Other classes, such as edit fields and lists, ask for no width, so their own text never
    // makes the dialog grow.
    if (text.empty() || (name != L"Static" && name != L"Button"))
        return 0;
    if (name == L"Static" && (style & SS_TYPEMASK) > SS_RIGHT)
        return 0; // a picture or a frame
    RECT extent{0, 0, 0, 0};
    // DT_CALCRECT measures without drawing. Since DT_NOPREFIX is not given, the & that marks a
    // shortcut letter adds no width.
    DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
    if (name == L"Static")
        return extent.right;
    // Button kinds are numbers within the mask, not separate bits, so they are compared whole.
    const LONG kind = style & BS_TYPEMASK;
    if (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX || kind == BS_AUTORADIOBUTTON ||
        kind == BS_RADIOBUTTON || kind == BS_3STATE || kind == BS_AUTO3STATE)
        return extent.right + CheckBoxRoom;
    // A group box asks for nothing itself; it widens when a control inside it pushes out an edge
    // that the box spans.
    if (kind == BS_GROUPBOX)
        return 0;
    return extent.right + ButtonPadding;
}

// A control with its place as it was before anything moved; growDialog computes all shifts from
// these original places.
struct Placed {
    HWND window;
    RECT rect; // in the dialog's client coordinates
};

// Widening a control at right edge R by d moves every control right of R by d and widens those
// that span R; edges are taken in order, so each shift adds to those before it.
void growDialog(HWND dialog)
{
    std::vector<Placed> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        controls.push_back({child, rect});
    }
    const HDC dc = GetDC(dialog);
    // A new device context does not carry the dialog's font, and widths measured in another font
    // would not match what the controls draw.
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    std::map<LONG, int> growthAt; // by right edge
    // Controls that share a right edge grow together by the largest overflow among them: 10 and 25
    // at edge 100 store 25, not 35. A column of equal controls thus stays aligned.
    for (const Placed& control : controls) {
        const int overflow = neededWidth(control.window, dc) - (control.rect.right - control.rect.left);
        if (overflow > 0)
            growthAt[control.rect.right] = std::max(growthAt[control.rect.right], overflow);
    }
    SelectObject(dc, font);
    ReleaseDC(dialog, dc);
    if (growthAt.empty())
        return;
    int total = 0;
    for (Placed& control : controls) {
        int shift = 0, widen = 0;
        // With growth of 20 at edge 100 and 10 at edge 200, a control from 110 to 200 shifts by 20
        // and widens by 10, ending at 130 to 230. One from 10 to 300 spans both edges and widens
        // by 30; one that ends left of 100 stays as it is.
        for (const auto& [edge, growth] : growthAt) {
            if (control.rect.left >= edge)
                shift += growth;
            else if (control.rect.right >= edge)
                widen += growth;
        }
        SetWindowPos(control.window, nullptr, control.rect.left + shift, control.rect.top,
                     control.rect.right - control.rect.left + widen, control.rect.bottom - control.rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (const auto& entry : growthAt)
        total += entry.second;
    RECT frame;
    GetWindowRect(dialog, &frame);
    // The dialog takes the sum of all growth and moves left by half of it, so its centre stays in
    // place: 30 more pixels put the left side 15 further left.
    SetWindowPos(dialog, nullptr, frame.left - total / 2, frame.top, frame.right - frame.left + total,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

std::string_view userLanguage()
{
    return languageOfWindowsId(GetUserDefaultUILanguage());
}

const MessageCatalog& userLanguageCatalog()
{
    return catalogOf(userLanguage());
}

void translateMenu(HMENU menu, const MessageCatalog& catalog)
{
    // An empty catalog translates nothing, so the menu is left as loaded.
    if (!catalog.size())
        return;
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        wchar_t buffer[256] = {};
        // Filled in anew for each item, because GetMenuItemInfoW overwrites cch with the length of
        // the text it found.
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING | MIIM_SUBMENU | MIIM_FTYPE;
        item.dwTypeData = buffer;
        item.cch = 255;
        // Items are addressed by position, since separators and submenus have no command id to
        // rely on.
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item))
            continue;
        // The submenu's items are done first; the text that opens it is then translated like any
        // other item's.
        if (item.hSubMenu)
            translateMenu(item.hSubMenu, catalog);
        if (item.fType & MFT_SEPARATOR)
            continue;
        const std::string english = utf8Of(buffer);
        // The label and the shortcut after the tab are translated apart: "Open\tCtrl+O" looks up
        // "Open" alone and passes "Ctrl+O" to translatedShortcut. Without a tab, substr takes the
        // whole text.
        const std::size_t tab = english.find('\t');
        std::string text(catalog.find(english.substr(0, tab)));
        if (tab != std::string::npos) {
            text += '\t';
            text += translatedShortcut(std::string_view(english).substr(tab + 1), catalog);
        }
        if (text == english)
            continue;
        std::wstring wide = wideOf(text);
        MENUITEMINFOW changed{};
        changed.cbSize = sizeof changed;
        // Only the text is named in the mask, so the item's id, state and submenu stay untouched.
        changed.fMask = MIIM_STRING;
        changed.dwTypeData = wide.data();
        SetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &changed);
    }
}

void translateDialog(HWND dialog, const MessageCatalog& catalog)
{
    if (!catalog.size())
        return;
    translateWindowText(dialog, catalog);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        translateWindowText(child, catalog);
    // Must follow the translation, because it measures the texts the controls hold at that moment.
    growDialog(dialog);
}

} // namespace kelvar
