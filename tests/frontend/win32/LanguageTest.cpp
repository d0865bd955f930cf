// Kelvar.exe in the user's UI language, run once per language with Wine's locale (LC_ALL) set to
// it and KELVAR_TEST_LANGUAGE naming it ("" for English): the menus and every dialog read back in
// that language, and no control narrower than its text or outside its dialog.
#include "platform/text/Language.h"
#include "CompletedAtOnce.h"
#include "Win32TestSupport.h"
#include "frontend/win32/Win32Dialogs.h"
#include "frontend/win32/Win32Resources.h"
#include "frontend/win32/Win32Translation.h"
#include "platform/win32/WideText.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>

namespace kelvar {
namespace {

// Checks the translated resources, menus and dialogs against one message catalog, chosen by a
// language name from the environment. The fixture holds that catalog, and the tests look up
// English source texts in it and compare the results with what Win32 reads back. The dialog tests
// do their work inside a paint event: the handler finds the open dialog, inspects its controls and
// ends it, which lets the modal call return. The environment's name and the system's UI language
// have to agree, or the first test fails.
std::string testLanguage()
{
    // getenv gives null for an unset variable, and a std::string cannot be built from null, so
    // unset counts as "", which is English.
    const char* language = std::getenv("KELVAR_TEST_LANGUAGE");
    return language ? language : "";
}

// Looks up by position because the popups on a menu bar have no command id. The text keeps its &
// marks and the tab before a shortcut; a failed read leaves the zeroed buffer, so it returns "".
std::string menuText(HMENU menu, int position)
{
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
    return utf8Of(text);
}

class LanguageTest : public Win32Test {
protected:
    const MessageCatalog& catalog = catalogOf(testLanguage());
};

TEST_F(LanguageTest, TheUserUiLanguagePicksTheCatalog)
{
    // Compares addresses, not contents: both lookups must yield the same catalog object.
    EXPECT_EQ(&userLanguageCatalog(), &catalog)
        << "Wine's UI language is " << std::hex << GetUserDefaultUILanguage();
    Win32Resources resources(handles);
    // The help line of a command is stored under the command's own id.
    EXPECT_EQ(resources.loadString(IDM_NEW, 200), catalog.find("Create a new puzzle"));
}

// The help text in the language: its RTF's default language is the UI language's own.
TEST_F(LanguageTest, TheHelpTextIsTheLanguagesOwn)
{
    Win32Resources resources(handles);
    const std::span<const char> help = resources.helpText();
    const std::string text(help.data(), help.size());
    const std::string language = testLanguage();
    const char* deflang = language == "de"   ? "\\deflang1031"
                          : language == "fr" ? "\\deflang1036"
                                             : "\\deflang1033";
    EXPECT_NE(text.find(deflang), std::string::npos) << text.substr(0, 80);
}

TEST_F(LanguageTest, TheMenusSpeakTheLanguageWithTheirShortcuts)
{
    // This menu belongs to no window, so the test has to destroy it itself; that also frees the
    // popups inside it.
    const HMENU menu = LoadMenuW(handles.instance, MAKEINTRESOURCEW(IDR_MAIN_MENU));
    ASSERT_NE(menu, nullptr);
    translateMenu(menu, catalog);
    EXPECT_EQ(menuText(menu, 0), catalog.find("&Game"));
    EXPECT_EQ(menuText(menu, 3), catalog.find("&Help"));
    const HMENU game = GetSubMenu(menu, 0);
    // Label and shortcut are separate catalog lookups joined by a tab, so a translated label with
    // an untranslated shortcut fails here.
    EXPECT_EQ(menuText(game, 0),
              std::string(catalog.find("&New ...")) + "\t" + translatedShortcut("Ctrl+N", catalog));
    DestroyMenu(menu);
}

// Every control of every dialog: its text wide enough for the words and inside the dialog.
TEST_F(LanguageTest, EveryDialogFitsItsTexts)
{
    Win32ModalDialogs dialogs(handles);
    for (const DialogId id : {IDD_NEW_PUZZLE, IDD_ABOUT, IDD_ENTER_PUZZLE_CODE}) {
        DialogEvents events;
        events.paint = [&] {
            // A paint can arrive with no dialog found; the check is then left to a later one.
            const HWND dialog = threadDialog();
            if (!dialog)
                return;
            RECT client;
            GetClientRect(dialog, &client);
            const HDC dc = GetDC(dialog);
            // A new DC starts with the system font, so the dialog's own is selected for the
            // measured widths to match what is shown. The previous one goes back before the DC is
            // released.
            const HGDIOBJ font =
                SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
            for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                wchar_t className[32] = {};
                GetClassNameW(child, className, 32);
                const std::wstring text = wideOf(windowText(child));
                RECT rect;
                GetWindowRect(child, &rect);
                // Treats the RECT as two points and maps them from screen to dialog coordinates,
                // so that its right edge compares with the client area's.
                MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
                EXPECT_LE(rect.right, client.right) << id << " " << windowText(child);
                // Text width is measured just for left, centred and right-aligned statics (types 0
                // to 2); higher types, such as icons, are skipped. The edge check above has
                // already covered the control.
                if (text.empty() || std::wstring(className) != L"Static" ||
                    (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) > SS_RIGHT)
                    continue;
                // DT_CALCRECT draws nothing and widens the rectangle to the text; starting at 0,
                // its right edge is the width.
                RECT extent{0, 0, 0, 0};
                DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
                EXPECT_LE(extent.right, rect.right - rect.left) << id << " " << windowText(child);
            }
            SelectObject(dc, font);
            ReleaseDC(dialog, dc);
            EXPECT_NE(windowText(dialog), "") << id;
            // Without this the modal dialog would stay open and the loop would not reach the next
            // id.
            EndDialog(dialog, DialogCancel);
        };
        dialogResult(dialogs, id, events);
    }
}

TEST_F(LanguageTest, TheNewPuzzleDialogReadsBackInTheLanguage)
{
    Win32ModalDialogs dialogs(handles);
    DialogEvents events;
    events.paint = [&] {
        const HWND dialog = threadDialog();
        if (!dialog)
            return;
        EXPECT_EQ(windowText(dialog), catalog.find("New Cross-Sums Puzzle"));
        EXPECT_EQ(windowText(GetDlgItem(dialog, IDCANCEL)), catalog.find("Cancel"));
        // The & is part of both the lookup key and the window text, so the mnemonic is compared
        // too.
        EXPECT_EQ(windowText(GetDlgItem(dialog, IDC_NO_LAKES)), catalog.find("No La&kes"));
        EndDialog(dialog, DialogCancel);
    };
    dialogResult(dialogs, IDD_NEW_PUZZLE, events);
}

} // namespace
} // namespace kelvar
