// The small services: the registry key, the module's strings and help text, the key state, the
// common file dialogs and message boxes.
#include "CompletedAtOnce.h"
#include "Win32TestSupport.h"

#include "frontend/win32/Win32CommonDialogs.h"
#include "frontend/win32/Win32Input.h"
#include "frontend/win32/Win32Resources.h"
#include "frontend/win32/Win32Settings.h"
#include "frontend/win32/Win32SystemServices.h"
#include "frontend/win32/Win32SystemState.h"
#include "platform/win32/WideText.h"
#include "resources/ResourceIds.h"

#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kelvar {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// Goes to the registry directly instead of through Win32Settings, so that a test can inspect or
// plant raw values behind its back. The result code is dropped, so callers check the handle for
// null before use and close it themselves with RegCloseKey.
HKEY openKey()
{
    HKEY key = nullptr;
    RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Kelvar", 0, KEY_READ | KEY_WRITE, &key);
    return key;
}

using SettingsTest = Win32Test;

// A folder outside every ANSI code page.
const std::string Unicode = "C:\\Kelvar Spiele \xC3\x84\xC3\xB6\xC3\xBC \xE6\xBC\xA2\xE5\xAD\x97";

// Reading alone must not create the key: openForReading gives null until createForWriting has run
// once. The first check therefore needs a registry in which the key does not exist yet.
TEST_F(SettingsTest, MissingKeyCannotBeReadUntilItIsCreated)
{
    Win32Settings settings;
    EXPECT_EQ(settings.openForReading(), nullptr);
    EXPECT_NE(settings.createForWriting(), nullptr);
    EXPECT_NE(settings.openForReading(), nullptr);
}

TEST_F(SettingsTest, WritesDwords)
{
    Win32Settings settings;
    // The key object is a temporary that ends with this statement, so the program's own handle is
    // gone before the value is read back through the raw one.
    settings.createForWriting()->set("Row Count", 25);
    const HKEY key = openKey();
    ASSERT_NE(key, nullptr);
    // size goes in as the room in data and comes back as the number of bytes stored, which is why
    // it is checked against 4 below.
    DWORD type = 0, data = 0, size = sizeof data;
    EXPECT_EQ(RegQueryValueExA(key, "Row Count", nullptr, &type, reinterpret_cast<BYTE*>(&data), &size),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(data, 25u);
}

TEST_F(SettingsTest, TextsAreStringValuesBesideTheDwordsUpToTheirLength)
{
    Win32Settings settings;
    // Exactly at the limit, so it must be stored whole; the same text with one more x must not be
    // stored at all, not even cut short.
    const std::string longest(MaxSettingText, 'x');
    {
        // The block releases the writing key before the raw handle and the reading key look at the
        // values.
        const std::unique_ptr<SettingsKey> key = settings.createForWriting();
        key->set("Row Count", 25);
        key->setText("Last Game", "C:\\games\\one.kelvar");
        key->setText("Last Folder", Unicode);
        key->setText("Longest", longest);
        key->setText("Too Long", longest + "x");
    }
    const HKEY raw = openKey();
    ASSERT_NE(raw, nullptr);
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueExA(raw, "Last Game", nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_NE(RegQueryValueExA(raw, "Too Long", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    // Stored as the system's own text, so that other programs read the same characters.
    wchar_t stored[64] = {};
    // The size is in bytes, not characters. The array starts zeroed and is larger than the 23
    // characters expected, so the text has an end even if the stored data had none.
    DWORD size = sizeof stored;
    EXPECT_EQ(RegQueryValueExW(raw, L"Last Folder", nullptr, &type, reinterpret_cast<BYTE*>(stored), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(stored), wideOf(Unicode));
    RegCloseKey(raw);
    const std::unique_ptr<SettingsKey> key = settings.openForReading();
    EXPECT_EQ(key->getText("Last Game"), "C:\\games\\one.kelvar");
    EXPECT_EQ(key->getText("Last Folder"), Unicode);
    EXPECT_EQ(key->getText("Longest"), longest);
    EXPECT_EQ(key->getText("Row Count"), std::nullopt) << "a DWORD is no text";
    EXPECT_EQ(key->getText("Missing"), std::nullopt);
}

// One case of a raw value planted in the registry and what SettingsKey::get must make of it.
struct StoredValue {
    std::string label;
    // The name asked for when reading. The test always writes under "Ratio", so any other name
    // here makes a case of a missing value.
    const char* name;
    DWORD type;
    std::vector<BYTE> data;
    std::optional<std::uint32_t> read; // none: the value cannot be read
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoredValue. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const StoredValue& value, std::ostream* out)
{
    *out << value.label;
}

class StoredValues : public Win32Test, public testing::WithParamInterface<StoredValue> {};

// The registry's rule: any type whose data fits four bytes, read little-endian from a zeroed buffer.
TEST_P(StoredValues, ReadAnyTypeThatFitsFourBytesTheSameEveryTime)
{
    const StoredValue& value = GetParam();
    Win32Settings settings;
    // Called only so that the key exists; openKey opens but does not create.
    settings.createForWriting();
    const HKEY key = openKey();
    ASSERT_NE(key, nullptr);
    // Written with the registry call itself, so that types and sizes other than a DWORD's can be
    // planted, including a value with no data.
    RegSetValueExA(key, "Ratio", 0, value.type, value.data.data(), static_cast<DWORD>(value.data.size()));
    RegCloseKey(key);

    const std::unique_ptr<SettingsKey> reading = settings.openForReading();
    // Two reads through the same open key: a buffer or size left over from the first would show as
    // a different second answer.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(reading->get(value.name), value.read);
}

// The bytes 19 01 00 00 give 0x19 + 0x01 * 256 = 0x119. The string "1" with its terminator is two
// bytes, 31 00, and so reads as the character code of '1', not as the number 1. Empty data reads
// as 0, whereas five bytes or a missing name read as nothing.
INSTANTIATE_TEST_SUITE_P(
    Win32, StoredValues,
    testing::Values(StoredValue{"Dword", "Ratio", REG_DWORD, {0x19, 0x01, 0, 0}, 0x119},
                    StoredValue{"HighByteOnly", "Ratio", REG_DWORD, {0, 0, 0, 1}, 0x01000000},
                    StoredValue{"OneCharacterString", "Ratio", REG_SZ, {'1', 0}, '1'},
                    StoredValue{"OneByte", "Ratio", REG_BINARY, {7}, 7},
                    StoredValue{"EmptyBinary", "Ratio", REG_BINARY, {}, 0},
                    StoredValue{"FiveBytes", "Ratio", REG_BINARY, {1, 2, 3, 4, 5}, std::nullopt},
                    StoredValue{"OtherName", "Missing", REG_DWORD, {1, 0, 0, 0}, std::nullopt}),
    [](const testing::TestParamInfo<StoredValue>& caseInfo) { return std::string(caseInfo.param.label); });

// Every value type at the sizes around the buffer's four bytes, up to 1 MiB: up to four bytes read
// as a number whatever the type, anything longer is unreadable. The bytes are digits, so the
// string types pass the ANSI conversion unchanged.
std::vector<StoredValue> everyTypeAndSize()
{
    static const std::vector<std::pair<const char*, DWORD>> types = {{"Sz", REG_SZ},
                                                                     {"ExpandSz", REG_EXPAND_SZ},
                                                                     {"Binary", REG_BINARY},
                                                                     {"Dword", REG_DWORD},
                                                                     {"BigEndian", REG_DWORD_BIG_ENDIAN},
                                                                     {"MultiSz", REG_MULTI_SZ},
                                                                     {"Qword", REG_QWORD},
                                                                     {"None", REG_NONE}};
    std::vector<StoredValue> values;
    // Eight types by eight sizes make 64 cases. The expected result depends on the size alone,
    // never on the type.
    for (const auto& [typeName, type] : types)
        for (const std::size_t size : {0u, 1u, 3u, 4u, 5u, 255u, 256u, 1u << 20}) {
            std::vector<BYTE> data(size);
            // The digits run from '1' to '9' and start again at index 9. No byte is zero, so the
            // string types are stored without a terminator.
            for (std::size_t at = 0; at < size; ++at)
                data[at] = static_cast<BYTE>('1' + at % 9);
            std::optional<std::uint32_t> read;
            if (size <= 4) {
                // Set to 0 first, so that empty data expects the number 0 and not an unreadable
                // value. Each byte then lands 8 bits higher than the one before: three bytes '1',
                // '2', '3' give 0x333231.
                read = 0;
                for (std::size_t at = 0; at < size; ++at)
                    *read |= static_cast<std::uint32_t>(data[at]) << 8 * at;
            }
            // Type and size together make each label unique, as GoogleTest requires of parameter
            // names; for example "SzOf4Bytes".
            values.push_back({std::string(typeName) + "Of" + std::to_string(size) + "Bytes", "Ratio", type,
                              std::move(data), read});
        }
    return values;
}

// A second instantiation of the same suite: its own prefix keeps its test names apart from those
// of the hand-written cases above.
INSTANTIATE_TEST_SUITE_P(EveryTypeAndSize, StoredValues, testing::ValuesIn(everyTypeAndSize()),
                         [](const testing::TestParamInfo<StoredValue>& caseInfo) {
                             return std::string(caseInfo.param.label);
                         });

// One case of raw wide data planted as "Last Game" and the UTF-8 text that getText must return for
// it.
struct StoredText {
    const char* label;
    DWORD type;
    std::wstring data; // stored as given, terminator and all
    // None means that there is no readable text, which differs from an empty string, a text that
    // exists with no characters.
    std::optional<std::string> read;
};

void PrintTo(const StoredText& text, std::ostream* out)
{
    *out << text.label;
}

class StoredTexts : public Win32Test, public testing::WithParamInterface<StoredText> {};

// A text is REG_SZ data, with or without a terminator, of at most 255 bytes in UTF-8 before its
// terminator; anything else reads as none.
TEST_P(StoredTexts, ReadOnlyAsShortStringData)
{
    const StoredText& text = GetParam();
    Win32Settings settings;
    settings.createForWriting();
    const HKEY key = openKey();
    ASSERT_NE(key, nullptr);
    // The byte count comes from the string's size, so a terminator is stored only where the case
    // holds one and nulls inside the data survive. The wide call stores the data without an ANSI
    // conversion.
    RegSetValueExW(key, L"Last Game", 0, text.type, reinterpret_cast<const BYTE*>(text.data.data()),
                   static_cast<DWORD>(text.data.size() * sizeof(wchar_t)));
    RegCloseKey(key);
    EXPECT_EQ(settings.openForReading()->getText("Last Game"), text.read);
}

const std::string Longest(MaxSettingText, 'x');
// Each x is one byte in UTF-8, so this has the same length in characters as Longest has in bytes.
const std::wstring LongestWide(MaxSettingText, L'x');
// Adds the null as a counted character, so that size() includes it and it reaches the registry;
// terminated(L"") has size 1.
std::wstring terminated(std::wstring text)
{
    text.push_back(L'\0');
    return text;
}
// U+00FC, two bytes in UTF-8, and U+6F22, three.
const std::wstring Umlauts(MaxSettingText / 2, L'\u00FC'), Hans(MaxSettingText / 3, L'\u6F22');
// count is the number of characters, not bytes: utf8 holds the whole byte sequence of one
// character.
std::string repeated(const char* utf8, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += utf8;
    return text;
}

// The limit counts UTF-8 bytes, not characters. At 255 bytes, Umlauts is 127 characters or 254
// bytes, so one x still fits and one more U+00FC, making 256, does not; Hans is 85 characters or
// exactly 255 bytes. A lone surrogate has no UTF-8 form and comes back as U+FFFD, the bytes EF BF
// BD. The last three cases hold data of other types, which is refused even where it would make a
// good string.
INSTANTIATE_TEST_SUITE_P(
    Win32, StoredTexts,
    testing::Values(StoredText{"Longest", REG_SZ, terminated(LongestWide), Longest},
                    StoredText{"LongestWithoutTerminator", REG_SZ, LongestWide, Longest},
                    StoredText{"OneTooLong", REG_SZ, terminated(LongestWide + L"x"), std::nullopt},
                    StoredText{"OneTooLongWithoutTerminator", REG_SZ, LongestWide + L"x", std::nullopt},
                    StoredText{"OneMebibyte", REG_SZ, std::wstring(1 << 20, L'x'), std::nullopt},
                    StoredText{"LongestInTwoByteCharacters", REG_SZ, terminated(Umlauts + L"x"),
                               repeated("\xC3\xBC", Umlauts.size()) + "x"},
                    StoredText{"OneByteTooLongInTwoByteCharacters", REG_SZ, terminated(Umlauts + L"\u00FC"),
                               std::nullopt},
                    StoredText{"LongestInThreeByteCharacters", REG_SZ, terminated(Hans),
                               repeated("\xE6\xBC\xA2", Hans.size())},
                    StoredText{"Empty", REG_SZ, L"", ""},
                    StoredText{"OnlyTheTerminator", REG_SZ, terminated(L""), ""},
                    StoredText{"CutAtTheFirstTerminator", REG_SZ, terminated(L"one") + L"two", "one"},
                    StoredText{"OutsideTheCodePage", REG_SZ, terminated(L"Gr\u00FCn \u6F22\u5B57"),
                               "Gr\xC3\xBCn \xE6\xBC\xA2\xE5\xAD\x97"},
                    StoredText{"LoneSurrogateReplaced", REG_SZ, terminated(L"a\xD800z"), "a\xEF\xBF\xBDz"},
                    StoredText{"ExpandSz", REG_EXPAND_SZ, terminated(L"one"), std::nullopt},
                    StoredText{"Binary", REG_BINARY, terminated(L"one"), std::nullopt},
                    StoredText{"Dword", REG_DWORD, std::wstring(2, L'1'), std::nullopt}),
    [](const testing::TestParamInfo<StoredText>& caseInfo) { return std::string(caseInfo.param.label); });

TEST_F(SettingsTest, TextsThatAreNotUtf8AreNotStored)
{
    Win32Settings settings;
    // The byte FC opens no valid UTF-8 sequence here. The key itself is still created, so the
    // check below reads from an existing key that lacks the value.
    settings.createForWriting()->setText("Last Game", "Gr\xFCn");
    EXPECT_EQ(settings.openForReading()->getText("Last Game"), std::nullopt);
}

using ResourcesTest = Win32Test;

TEST_F(ResourcesTest, StringsComeFromTheTableCutToTheirRoom)
{
    Win32Resources resources(handles);
    EXPECT_EQ(resources.loadString(IDM_FILL_AGAIN, 255), "Create a new puzzle based on current table");
    // The room counts characters without a terminator: 4 leaves space for all four letters of
    // "Lock".
    EXPECT_EQ(resources.loadString(IDM_LOCK, 4), "Lock");
    EXPECT_EQ(resources.loadString(61536, 255), ""); // the system menu's Close has no line
}

TEST_F(ResourcesTest, HelpTextIsTheWholeRtfDocument)
{
    Win32Resources resources(handles);
    const std::span<const char> help = resources.helpText();
    // Copied by its bounds, since a span promises no terminating null.
    const std::string text(help.begin(), help.end());
    EXPECT_THAT(text, StartsWith("{\\rtf1"));
    // Checking the end as well as the start catches a document that was cut short or that carries
    // padding or a null after its last line.
    EXPECT_THAT(text, EndsWith("}\r\n"));
}

using KeyStateTest = Win32Test;

TEST_F(KeyStateTest, KeyIsDownWhileItsHighBitIsSet)
{
    // The keyboard state belongs to the thread and outlasts the test, so it is saved here and put
    // back at the end; otherwise later tests on this thread would see Shift held.
    BYTE saved[256];
    GetKeyboardState(saved);
    BYTE keys[256] = {};
    keys[VK_SHIFT] = 0x80;
    keys[VK_CONTROL] = 0x01; // toggled, not held
    SetKeyboardState(keys);
    Win32KeyState state;
    EXPECT_TRUE(state.isKeyDown(Key::Shift));
    EXPECT_FALSE(state.isKeyDown(Key::Control));
    EXPECT_FALSE(state.isKeyDown(Key::None));
    SetKeyboardState(saved);
}

// Combined flags must translate bit by bit, and no flags must give 0: the translation adds none of
// its own.
TEST(Win32FileDialogFlags, AreTheOfnFlagsOfTheSameMeaning)
{
    EXPECT_EQ(ofnFlags(OverwritePrompt | PathMustExist | NoReadOnlyReturn),
              static_cast<DWORD>(OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN));
    EXPECT_EQ(ofnFlags(PathMustExist | FileMustExist),
              static_cast<DWORD>(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST));
    EXPECT_EQ(ofnFlags(0), 0u);
}

// Every virtual key that Kelvar knows comes back from its key, and the messages' numbers read as
// Kelvar's modifier keys and menu highlights.
TEST(Win32Input, KeysModifiersAndMenuSelectionsInKelvarsTerms)
{
    // Covers all 256 virtual-key codes. The round trip also fails if two codes gave the same Key,
    // since virtualKeyOf can return only one of them. It would pass if every code gave Key::None,
    // so the lines after the loop pin down particular keys.
    for (int code = 0; code < 256; ++code) {
        const Key key = keyOfVirtualKey(static_cast<WPARAM>(code));
        if (key != Key::None) {
            EXPECT_EQ(virtualKeyOf(key), code) << code;
        }
    }
    EXPECT_EQ(keyOfVirtualKey('7'), Key::Digit7);
    EXPECT_EQ(keyOfVirtualKey(VK_NUMPAD3), Key::NumPad3);
    EXPECT_EQ(keyOfVirtualKey('Z'), Key::Z);
    EXPECT_EQ(keyOfVirtualKey(VK_F6), Key::F6);
    EXPECT_EQ(keyOfVirtualKey(VK_APPS), Key::Apps);
    EXPECT_EQ(keyOfVirtualKey(VK_OEM_PLUS), Key::Plus);
    EXPECT_EQ(keyOfVirtualKey(VK_OEM_MINUS), Key::Minus);
    EXPECT_EQ(keyOfVirtualKey(VK_DELETE), Key::None);

    // The mouse button bits share the word with the modifier bits and must not leak into the
    // result.
    EXPECT_EQ(modifiersOfMouseKeys(MK_LBUTTON), ModifierKeys::None);
    EXPECT_EQ(modifiersOfMouseKeys(MK_SHIFT | MK_LBUTTON), ModifierKeys::Shift);
    EXPECT_EQ(modifiersOfMouseKeys(MK_SHIFT | MK_CONTROL), ModifierKeys::Shift | ModifierKeys::Control);

    // The word holds the item in its low half and the flags in its high half. For a popup the low
    // half is a position, not a command, so 1 is expected to come out as 0. Flags of 0xFFFF mean
    // that the menu closed; they contain the MF_POPUP bit as well, so this case has to be told
    // apart before the popup case.
    EXPECT_EQ(menuHighlightOf(MAKEWPARAM(107, MF_HILITE)), (MenuHighlight{MenuHighlight::Command, 107}));
    EXPECT_EQ(menuHighlightOf(MAKEWPARAM(1, MF_HILITE | MF_POPUP)), (MenuHighlight{MenuHighlight::Popup, 0}));
    EXPECT_EQ(menuHighlightOf(MAKEWPARAM(0, MF_SEPARATOR)), (MenuHighlight{MenuHighlight::Command, 0}));
    EXPECT_EQ(menuHighlightOf(MAKEWPARAM(0, 0xFFFF)), (MenuHighlight{MenuHighlight::Closed, 0}));
}

// The common dialogs over a hidden main window of the program's class.
class CommonDialogsTest : public RecordedMainWindow {
protected:
    static constexpr std::array<FileFilter, 2> filters{
        {{"Text Files (*.txt)", "*.txt"}, {"All Files (*.*)", "*.*"}}};

    // Types name into the file dialog titled title and confirms it.
    WhileModal typeFileName(const std::string& title, const std::string& name)
    {
        // title and name are captured by copy because the returned object outlives the parameters,
        // which are often temporaries. The function returns false as long as the dialog is not
        // found and true once it has been filled in and confirmed. It also notes the dialog's
        // owner in the fixture for the test to check.
        return WhileModal([=, this] {
            const HWND dialog = findThreadWindow(title);
            if (!dialog)
                return false;
            owner = GetWindow(dialog, GW_OWNER);
            SetDlgItemTextW(dialog, 0x47c, wideOf(name).c_str()); // the file name box of either layout
            SetDlgItemTextW(dialog, 0x480, wideOf(name).c_str());
            // Posted rather than sent, so that the dialog confirms and closes after this function
            // has returned, not inside it.
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return true;
        });
    }

    // Reads the folder that the file dialog titled title shows, then cancels it.
    WhileModal readFolderAndCancel(const std::string& title, std::wstring& folder)
    {
        // folder is captured by reference and written while the dialog is open, so the caller's
        // string must outlive the returned object.
        return WhileModal([=, &folder] {
            const HWND dialog = findThreadWindow(title);
            if (!dialog)
                return false;
            wchar_t shown[MAX_PATH] = {};
            // Sent, not posted: the folder must be in the buffer before the cancel below closes
            // the dialog.
            SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(shown));
            folder = shown;
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        });
    }
    std::wstring folderShownBy(const FileDialogRequest& request, bool save)
    {
        std::wstring folder;
        // Must be in place before chosenPath, which does not return until the dialog is closed,
        // and must keep its name so that it lives through that call. Declaring folder first keeps
        // the string alive for as long as read refers to it.
        const auto read = readFolderAndCancel(std::string(request.title), folder);
        EXPECT_EQ(chosenPath(fileDialogs, request, save), std::nullopt);
        return folder;
    }
    std::optional<std::string> lastFolder()
    {
        // A key that does not exist yet counts as no folder, the same as a key without the value.
        const auto key = settings.openForReading();
        return key ? key->getText(LastFolderSetting) : std::nullopt;
    }

    // Declared before fileDialogs, which is constructed with it; members are initialised in the
    // order of declaration.
    Win32Settings settings;
    Win32FileDialogs fileDialogs{handles, settings};
    HWND owner = nullptr;
};

// The path ends with a backslash, so callers append a file name directly.
std::string temporaryFolder()
{
    char folder[MAX_PATH] = {};
    GetTempPathA(sizeof folder, folder);
    return folder;
}

TEST_F(CommonDialogsTest, SaveDialogAddsTheDefaultExtension)
{
    const std::string folder = temporaryFolder();
    // The name is typed without an extension, so the ".txt" in the result can come only from the
    // request's default. No file of the resulting name may exist, or OverwritePrompt would bring
    // up a question that nothing here answers.
    const auto typed = typeFileName("Save Template As", folder + "kelvar-save-test");
    const std::optional<std::string> path = chosenPath(
        fileDialogs, {"Save Template As", filters, OverwritePrompt | PathMustExist | NoReadOnlyReturn, "txt"},
        true);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, folder + "kelvar-save-test.txt");
    EXPECT_EQ(owner, handles.mainWindow);
}

TEST_F(CommonDialogsTest, OpenDialogGivesAnExistingFileAndNothingOnCancel)
{
    const std::string file = temporaryFolder() + "kelvar-open-test.txt";
    // FileMustExist accepts only a file that is there, so an empty one is created. Its handle is
    // closed at once because a share mode of 0 would keep others from opening it.
    CloseHandle(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    const FileDialogRequest request{"Choose Template", filters, PathMustExist | FileMustExist, "txt"};
    {
        // typed ends with the block, so that it and cancel below never both look for a dialog of
        // the same title.
        const auto typed = typeFileName("Choose Template", file);
        EXPECT_EQ(chosenPath(fileDialogs, request, false), file);
    }
    DeleteFileA(file.c_str());

    const WhileModal cancel([] {
        const HWND dialog = findThreadWindow("Choose Template");
        if (dialog)
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return dialog != nullptr;
    });
    EXPECT_EQ(chosenPath(fileDialogs, request, false), std::nullopt);
}

// The path is allocated by the shell and must be freed with CoTaskMemFree, which accepts null. On
// failure the expectation is recorded and an empty string returned.
std::wstring documentsFolder()
{
    PWSTR path = nullptr;
    EXPECT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)));
    std::wstring folder = path ? path : L"";
    CoTaskMemFree(path);
    return folder;
}

// A folder of the temporary folder whose name no ANSI code page holds, removed with its files.
class UnicodeFolder {
public:
    UnicodeFolder()
    {
        wchar_t temporary[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temporary);
        wide = std::wstring(temporary) + L"Kelvar Spiele \u00C4\u00F6\u00FC \u6F22\u5B57";
        // The result is ignored, so a folder left by an earlier run is used again; the test itself
        // checks that the folder is there.
        CreateDirectoryW(wide.c_str(), nullptr);
        utf8 = utf8Of(wide);
    }
    ~UnicodeFolder()
    {
        // RemoveDirectoryW removes only an empty folder, so the file goes first. This is the only
        // file name cleaned up: a test that creates another must delete it itself.
        DeleteFileW((wide + L"\\seven.txt").c_str());
        RemoveDirectoryW(wide.c_str());
    }
    // A copy would remove the folder from disk while the other object still used it.
    UnicodeFolder(const UnicodeFolder&) = delete;
    UnicodeFolder& operator=(const UnicodeFolder&) = delete;

    // The same path twice: wide for the Windows calls, utf8 for the program's own interfaces.
    std::wstring wide;
    std::string utf8;
};

// Documents until a file is chosen; then, in both dialogs, the folder of the file chosen last,
// which a cancelled dialog leaves as it is.
TEST_F(CommonDialogsTest, DialogsStartInDocumentsThenInTheFolderOfTheLastFileChosen)
{
    const FileDialogRequest save{"Save Game As", filters, OverwritePrompt | PathMustExist | NoReadOnlyReturn,
                                 "txt"};
    const FileDialogRequest open{"Open Game", filters, PathMustExist | FileMustExist, "txt"};
    const UnicodeFolder folder;
    ASSERT_EQ(GetFileAttributesW(folder.wide.c_str()) & FILE_ATTRIBUTE_DIRECTORY,
              static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));

    // Both requests end in a cancel, so neither may store a folder; the second dialog must still
    // start in Documents.
    EXPECT_EQ(folderShownBy(open, false), documentsFolder());
    EXPECT_EQ(folderShownBy(save, true), documentsFolder());
    EXPECT_EQ(lastFolder(), std::nullopt) << "written before a file was chosen";

    {
        const auto typed = typeFileName("Save Game As", folder.utf8 + "\\seven");
        EXPECT_EQ(chosenPath(fileDialogs, save, true), folder.utf8 + "\\seven.txt");
    }
    EXPECT_EQ(lastFolder(), folder.utf8);
    // The file was chosen in the save dialog, yet the open dialog starts in its folder: the two
    // share one setting. This dialog is cancelled as well, so the setting must be unchanged
    // afterwards.
    EXPECT_EQ(folderShownBy(open, false), folder.wide);
    EXPECT_EQ(lastFolder(), folder.utf8);

    // A bare name is taken in the folder the dialog starts in.
    CloseHandle(CreateFileW((folder.wide + L"\\seven.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            0, nullptr));
    const auto typed = typeFileName("Open Game", "seven.txt");
    EXPECT_EQ(chosenPath(fileDialogs, open, false), folder.utf8 + "\\seven.txt");
}

// The number is the index at which the file name begins. In "C:\games\seven.kelvar" the name
// starts at 9, so the first nine characters remain and lose their last backslash. With 3 the rest
// is "C:\", which keeps it, because "C:" alone would mean the current folder of that drive.
TEST(Win32FolderOfChosenFile, IsThePathBeforeTheNameWithoutItsBackslashExceptAtARoot)
{
    EXPECT_EQ(folderOfChosenFile(L"C:\\games\\seven.kelvar", 9), L"C:\\games");
    EXPECT_EQ(folderOfChosenFile(L"C:\\seven.kelvar", 3), L"C:\\");
    EXPECT_EQ(folderOfChosenFile(L"\\\\server\\share\\seven.kelvar", 15), L"\\\\server\\share");
}

TEST_F(CommonDialogsTest, MessageBoxShowsTheTextOverTheMainWindow)
{
    Win32MessageBoxes boxes(handles);
    const std::string message =
        "Failed to open C:\\Kelvar Spiele \xC3\x84\xC3\xB6\xC3\xBC \xE6\xBC\xA2\xE5\xAD\x97";
    std::string text;
    // Set up before showMessage, since the box has to be read and dismissed while that call is
    // still running.
    const WhileModal read([&] {
        const HWND box = findThreadWindow("Error");
        if (!box)
            return false;
        owner = GetWindow(box, GW_OWNER);
        text = windowText(GetDlgItem(box, 0xFFFF));
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return true;
    });
    bool closed = false;
    boxes.showMessage(message, "Error", MessageIcon::Error, [&closed] { closed = true; });
    // Checked straight after the call with no messages handled in between: the callback must have
    // run by the time showMessage returns.
    EXPECT_TRUE(closed);
    EXPECT_EQ(text, message);
    EXPECT_EQ(owner, handles.mainWindow);
}

} // namespace
} // namespace kelvar

namespace kelvar {
namespace {

// Dispatches this thread's messages for about milliseconds, or until done holds.
void runMessages(DWORD milliseconds, const std::function<bool()>& done)
{
    // The unsigned difference of two tick counts stays right even when the counter wraps to 0
    // during the wait.
    const DWORD start = GetTickCount();
    // done is asked only between rounds, after the queue has been emptied, so more messages may be
    // dispatched after the one that made it true.
    while (!done() && GetTickCount() - start < milliseconds) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        Sleep(1);
    }
}

TEST_F(RecordedMainWindow, TimersTickFromTheLoopUntilStoppedEachIdOnItsOwn)
{
    Win32Timers timers(handles);
    int first = 0, second = 0;
    // The timer is stopped while its own callback is running, and no fourth tick may follow. The
    // second timer must go on regardless, which the wait for five of its ticks shows.
    timers.startTimer(1, 10, [&] {
        if (++first == 3)
            timers.stopTimer(1); // from inside its own tick
    });
    timers.startTimer(2, 10, [&] { ++second; });
    // The 3000 ms are an upper bound for a slow machine; the wait normally ends as soon as both
    // counts are reached.
    runMessages(3000, [&] { return first == 3 && second >= 5; });
    EXPECT_EQ(first, 3);
    EXPECT_GE(second, 5);
    timers.stopTimer(2);
    // The second count may have passed 5 by now, so the value at the stop is kept. The 100 ms that
    // follow leave room for several 10 ms ticks, which would show up as a difference.
    const int stoppedAt = second;
    runMessages(100, [] { return false; });
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, stoppedAt);
}

TEST_F(RecordedMainWindow, ClipboardHoldsTheTextSet)
{
    Win32Clipboard clipboard(handles);
    clipboard.setText("Across 23 in 3: 689");
    ASSERT_TRUE(OpenClipboard(handles.mainWindow));
    // The handle stays the property of the clipboard: it is only locked and copied from, never
    // freed, and that has to happen before CloseClipboard. If there is no text, the string stays
    // empty and the comparison fails.
    const HANDLE data = GetClipboardData(CF_TEXT);
    std::string text;
    if (const auto* bytes = data ? static_cast<const char*>(GlobalLock(data)) : nullptr) {
        text = bytes;
        GlobalUnlock(data);
    }
    CloseClipboard();
    EXPECT_EQ(text, "Across 23 in 3: 689");
}

} // namespace
} // namespace kelvar
