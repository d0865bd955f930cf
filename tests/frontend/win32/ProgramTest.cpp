// The whole program in-process on real windows: start-up and shut-down, the New-puzzle dialog's
// runs stopped, regenerated and closed on the real dialog, the player's input reaching the
// board through the main window, and a screen reader reading the board.
#include "AccessibleName.h"
#include "ProgramTestSupport.h"

#include "board/CellNames.h"
#include "frontend/win32/BoardAccessible.h"
#include "resources/ResourceIds.h"
#include "shell/Startup.h"

#include <commctrl.h>
#include <oleacc.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvar {
namespace {

using testing::ElementsAre;

// The command must be in the menu or one of its popups. Otherwise the result is -1, which checked
// and grayed would both read as true.
UINT menuState(HMENU menu, UINT command)
{
    return GetMenuState(menu, command, MF_BYCOMMAND);
}
bool checked(HMENU menu, UINT command)
{
    return (menuState(menu, command) & MF_CHECKED) != 0;
}
bool grayed(HMENU menu, UINT command)
{
    return (menuState(menu, command) & MF_GRAYED) != 0;
}

// What the New-puzzle dialog shows between runs.
struct IdleDialog {
    std::string okText;
    std::string cancelText;
    // No bar position is negative, so -1 tells a dialog that was never read from one whose bar is
    // back at 0.
    LRESULT progress = -1;
    bool settingsEnabled = false;
};

// Also used in the middle of a run, to show how the same controls differ then. The ratio field and
// the no-lakes box stand for the settings; both must be enabled to count.
IdleDialog readIdleDialog(HWND dialog)
{
    return {windowText(GetDlgItem(dialog, IDOK)), windowText(GetDlgItem(dialog, IDCANCEL)),
            SendDlgItemMessageA(dialog, IDC_PROGRESS, PBM_GETPOS, 0, 0),
            IsWindowEnabled(GetDlgItem(dialog, IDC_RATIO)) &&
                IsWindowEnabled(GetDlgItem(dialog, IDC_NO_LAKES))};
}

// The main window as it first shows.
struct ShownWindow {
    RECT client{};
    int statusBarHeight = 0;
    std::string status;
    bool trackMouseChecked = false;
    bool autoLockChecked = false;
    bool showCombinationsChecked = false;
};

class StartUpTest : public ProgramTest {
protected:
    // Runs the program, looks at the main window once it shows, and ends it with the message.
    ShownWindow runAndLook(UINT message, WPARAM wParam)
    {
        ShownWindow shown;
        const WhileModal look([&] {
            if (!IsWindowVisible(mainWindow()))
                return false;
            GetClientRect(mainWindow(), &shown.client);
            RECT bar{};
            GetWindowRect(statusBar(), &bar);
            shown.statusBarHeight = bar.bottom - bar.top;
            shown.status = statusText(statusBar());
            shown.trackMouseChecked = checked(platform.handles.settingsMenu, IDM_TRACK_MOUSE);
            shown.autoLockChecked = checked(platform.handles.settingsMenu, IDM_AUTO_LOCK);
            shown.showCombinationsChecked = checked(platform.handles.settingsMenu, IDM_SHOW_COMBINATIONS);
            PostMessageA(mainWindow(), message, wParam, 0);
            return true;
        });
        exitCode = runWin32Program(platform.program, shell);
        return shown;
    }

    // Starts as a failure, so a run that never sets it cannot pass the checks for 0.
    int exitCode = 1;
};

TEST_F(StartUpTest, FirstRunShowsTheBoardFittedAboveTheStatusBarAndSavesEverySettingAtExit)
{
    const ShownWindow shown = runAndLook(WM_COMMAND, IDM_EXIT);
    EXPECT_EQ(exitCode, 0);
    // Ten rows and columns of the default settings and the clue border.
    EXPECT_EQ(shown.client.right, 11 * 25);
    // Eleven squares of 25 pixels make 275 each way; the status bar's height comes on top of that,
    // so it covers no row.
    EXPECT_EQ(shown.client.bottom, 11 * 25 + shown.statusBarHeight);
    EXPECT_GT(shown.statusBarHeight, 0);
    EXPECT_EQ(shown.status, "Ready");
    EXPECT_FALSE(shown.trackMouseChecked);
    EXPECT_FALSE(shown.autoLockChecked);
    // Nothing was stored before this run, so all nine values were written by the program itself.
    EXPECT_EQ(storedValueCount(), 9);
    EXPECT_EQ(storedSetting("Difficulty"), 0u);
    EXPECT_EQ(storedSetting("Track Mouse"), 0u);
    EXPECT_EQ(storedSetting("Auto Lock"), 0u);
    EXPECT_EQ(storedSetting("Row Count"), 10u);
}

TEST_F(StartUpTest, StoredSwitchesAreCheckedAndTheSizeIsTheStoredOne)
{
    storeSettings({{"Track Mouse", 1}, {"Row Count", 5}, {"Column Count", 7}});
    const ShownWindow shown = runAndLook(WM_CLOSE, 0);
    EXPECT_EQ(exitCode, 0);
    // Seven columns and the border give 8 * 25 = 200 pixels across; five rows and the border give
    // 6 * 25 = 150 down, plus the status bar.
    EXPECT_EQ(shown.client.right, 8 * 25);
    EXPECT_EQ(shown.client.bottom, 6 * 25 + shown.statusBarHeight);
    EXPECT_TRUE(shown.trackMouseChecked);
    // Compare the first run, where nothing at all is stored and Auto Lock starts off.
    EXPECT_TRUE(shown.autoLockChecked); // a key without the value: on
}

void storeRaw(const char* name, DWORD type, const std::vector<BYTE>& data)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Software\\Kelvar", &key), ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, type, data.data(), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
}

// Values that cannot be read or are out of range take their defaults, and the program plays.
TEST_F(StartUpTest, GarbageInTheSettingsGivesTheDefaultsAndTheProgramStarts)
{
    storeRaw("Difficulty", REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF});
    storeRaw("Show Combinations", REG_BINARY, std::vector<BYTE>(1 << 20, 1));
    storeRaw("Track Mouse", REG_QWORD, {0, 0, 0, 0, 0, 0, 0, 0});
    storeRaw("Auto Lock", REG_SZ, std::vector<BYTE>(256, 'x'));
    storeRaw("Row Count", REG_MULTI_SZ, {'\x05', 0, 0});
    storeRaw("Column Count", REG_NONE, {});
    const ShownWindow shown = runAndLook(WM_COMMAND, IDM_EXIT);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(shown.status, "Ready");
    EXPECT_TRUE(shown.trackMouseChecked);
    EXPECT_TRUE(shown.autoLockChecked);
    EXPECT_FALSE(shown.showCombinationsChecked);
    // The rows are the three bytes read as 5; no columns is out of range, so the default 10.
    EXPECT_EQ(shown.client.right, 11 * 25);
    EXPECT_EQ(shown.client.bottom, 6 * 25 + shown.statusBarHeight);
    EXPECT_EQ(storedSetting("Difficulty"), 0u);
    EXPECT_EQ(storedSetting("Row Count"), 5u);
    EXPECT_EQ(storedSetting("Column Count"), 10u);
}

TEST_F(ProgramTest, AClassThatCannotBeRegisteredEndsWithZeroBeforeAnyWindow)
{
    // The class taken already: the run's own registration fails.
    ASSERT_TRUE(platform.program.registerMainWindowClass());
    EXPECT_EQ(runWin32Program(platform.program, shell), 0);
    EXPECT_EQ(mainWindow(), nullptr);
}

TEST_F(ProgramTest, StopAtStartUpLeavesTheDialogIdleAndCancelThenEndsWithMinusOne)
{
    storeSlowSettings();
    IdleDialog duringRun;
    clock.onReading = [&](int reading) {
        if (reading != 1)
            return;
        const HWND dialog = threadDialog();
        duringRun = readIdleDialog(dialog);
        postClick(dialog, IDCANCEL);
    };
    IdleDialog afterStop;
    const WhileModal cancel([&] {
        const HWND dialog = threadDialog();
        // The dialog's own loop runs during the run too: this waits for its end.
        if (!dialog || clock.readings == 0 || windowText(GetDlgItem(dialog, IDOK)) != "OK")
            return false;
        afterStop = readIdleDialog(dialog);
        postClick(dialog, IDCANCEL);
        return true;
    });
    EXPECT_EQ(runWin32Program(platform.program, shell), -1);
    EXPECT_EQ(duringRun.okText, "&Regenerate");
    EXPECT_EQ(duringRun.cancelText, "&Stop");
    EXPECT_FALSE(duringRun.settingsEnabled);
    EXPECT_EQ(afterStop.okText, "OK");
    EXPECT_EQ(afterStop.cancelText, "Cancel");
    EXPECT_EQ(afterStop.progress, 0);
    EXPECT_TRUE(afterStop.settingsEnabled);
    EXPECT_FALSE(IsWindowVisible(mainWindow()));
    EXPECT_EQ(storedSetting("Ratio"), 80u); // saved when the run started
    EXPECT_EQ(storedSetting("Track Mouse"), std::nullopt);
}

TEST_F(ProgramTest, CloseBoxDuringARunStopsItAndEndsTheDialogWithCancel)
{
    storeSlowSettings();
    clock.onReading = [&](int reading) {
        if (reading == 1)
            PostMessageA(threadDialog(), WM_CLOSE, 0, 0);
    };
    EXPECT_EQ(runWin32Program(platform.program, shell), -1);
    EXPECT_EQ(shell.app.currentBoard, nullptr);
}

// Runs the program with the first puzzle made from the default settings; once the main window
// shows, session plays, then the window is closed.
class PlayTest : public ProgramTest {
protected:
    void play(const std::function<void()>& session)
    {
        const WhileModal inLoop([&] {
            if (!IsWindowVisible(mainWindow()))
                return false;
            session();
            PostMessageA(mainWindow(), WM_CLOSE, 0, 0);
            return true;
        });
        EXPECT_EQ(runWin32Program(platform.program, shell), 0);
    }

    BoardCell active() const { return shell.app.currentBoard->getCell(shell.app.activePos); }
    // A digit cell other than the active one, the first in row-major order.
    BoardCell otherDigitCell() const
    {
        const Board& board = *shell.app.currentBoard;
        for (std::int16_t row = 0; row < board.rowCount; ++row)
            for (std::int16_t column = 0; column < board.columnCount; ++column) {
                const BoardCell cell = board.getCell(CellPos{row, column});
                if (cell.kind == DigitCell && !(cell.pos == shell.app.activePos))
                    return cell;
            }
        return BoardCell{};
    }
    // Inside a session: opens the New-puzzle dialog over slow settings and presses OK; hands each
    // position its runs set above 0 to onPosition; once runCount runs have started and the dialog
    // is idle again, reads it and presses Cancel.
    IdleDialog watchSlowRuns(std::size_t runCount,
                             const std::function<void(HWND, int run, int position)>& onPosition)
    {
        storeSlowSettings();
        std::optional<ProgressBarSpy> spy;
        IdleDialog idle;
        const WhileModal drive([&] {
            const HWND dialog = threadDialog();
            if (!dialog)
                return false;
            if (!spy) { // the dialog has just opened
                spy.emplace(dialog);
                spy->onPosition = [&, dialog](int run, int position) {
                    if (position > 0)
                        onPosition(dialog, run, position);
                };
                postClick(dialog, IDOK);
                return false;
            }
            // The dialog's own loop runs during the runs too: this waits for the last one's end.
            if (spy->ranges.size() < runCount || windowText(GetDlgItem(dialog, IDOK)) != "OK")
                return false;
            idle = readIdleDialog(dialog);
            postClick(dialog, IDCANCEL);
            return true;
        });
        SendMessageA(mainWindow(), WM_COMMAND, IDM_NEW, 0);
        if (spy)
            ranges = spy->ranges;
        return idle;
    }

    std::vector<int> ranges; // the progress bar's range at each run's start
    void key(WPARAM virtualKey) { SendMessageA(mainWindow(), WM_KEYDOWN, virtualKey, 1); }
    void wheel(short delta) { SendMessageA(mainWindow(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0); }
    void mouse(UINT message, const BoardCell& cell, WPARAM keyState = 0)
    {
        const Rect place = shell.app.currentBoard->cellRect(cell.pos);
        SendMessageA(mainWindow(), message, keyState, MAKELPARAM(place.left + 12, place.top + 12));
    }
};

TEST_F(PlayTest, KeysAndTheWheelSetTheActiveCellAndItsMenu)
{
    play([&] {
        const CellPos start = shell.app.activePos;
        EXPECT_TRUE(checked(cellMenu(), IDM_CLEAR));
        EXPECT_TRUE(grayed(cellMenu(), IDM_LOCK)); // an empty cell cannot be locked
        key('5');
        EXPECT_TRUE(checked(cellMenu(), IDM_VALUE_5));
        EXPECT_FALSE(checked(cellMenu(), IDM_CLEAR));
        // One notch up adds 1, from 5 to 6; the -240 below is two notches down, from 6 to 4.
        wheel(120);
        EXPECT_TRUE(checked(cellMenu(), IDM_VALUE_6));
        wheel(-240);
        EXPECT_TRUE(checked(cellMenu(), IDM_VALUE_4));
        // Space locks the filled cell. Its digits and Clear turn grey, and the 7 typed next must
        // leave the 4 in place.
        key(VK_SPACE);
        EXPECT_TRUE(checked(cellMenu(), IDM_LOCK));
        EXPECT_TRUE(grayed(cellMenu(), IDM_VALUE_1));
        EXPECT_TRUE(grayed(cellMenu(), IDM_CLEAR));
        key('7'); // locked
        EXPECT_TRUE(checked(cellMenu(), IDM_VALUE_4));
        key(VK_RIGHT);
        EXPECT_EQ(shell.app.activePos.row, start.row);
        // The puzzle is generated, so the test asks only for another column in the same row, not
        // how far the move goes.
        EXPECT_NE(shell.app.activePos.column, start.column);
    });
}

TEST_F(PlayTest, MouseMessagesActivateLockAndUnlockByTheirKeyState)
{
    play([&] {
        // Tells the window that its application is active, whichever process really holds the
        // foreground during the test.
        SendMessageA(mainWindow(), WM_ACTIVATEAPP, TRUE, 0);
        // The cell needs a digit before the moves below can lock it, since an empty one cannot be
        // locked.
        key('5');
        const BoardCell first = active();
        const BoardCell other = otherDigitCell();
        mouse(WM_LBUTTONDOWN, other);
        EXPECT_EQ(shell.app.activePos, other.pos);
        EXPECT_TRUE(checked(cellMenu(), IDM_CLEAR));

        mouse(WM_MOUSEMOVE, first, MK_SHIFT); // Track Mouse off: locks, does not activate
        EXPECT_EQ(shell.app.activePos, other.pos);
        // Read from the board because the menu describes only the active cell, which is still the
        // other one.
        EXPECT_TRUE(shell.app.currentBoard->getCell(first.pos).flags & CellLocked);

        SendMessageA(mainWindow(), WM_COMMAND, IDM_TRACK_MOUSE, 0);
        EXPECT_TRUE(checked(platform.handles.settingsMenu, IDM_TRACK_MOUSE));
        // The same move without Shift now activates the cell, and the menu shows the lock it was
        // given earlier.
        mouse(WM_MOUSEMOVE, first);
        EXPECT_EQ(shell.app.activePos, first.pos);
        EXPECT_TRUE(checked(cellMenu(), IDM_LOCK));
        mouse(WM_MOUSEMOVE, first, MK_CONTROL);
        EXPECT_FALSE(checked(cellMenu(), IDM_LOCK));
        mouse(WM_LBUTTONDOWN, first); // on the active cell: toggles its lock
        EXPECT_TRUE(checked(cellMenu(), IDM_LOCK));
    });
}

TEST_F(PlayTest, RightClickPopsUpTheCellMenuWhoseChoiceComesBackAsACommand)
{
    play([&] {
        const BoardCell other = otherDigitCell();
        const Rect place = shell.app.currentBoard->cellRect(other.pos);
        POINT expected{place.left + 12, place.top + 12};
        ClientToScreen(mainWindow(), &expected);
        RECT shownAt{};
        const WhileModal choose([&] {
            const HWND popUp = FindWindowA("#32768", nullptr);
            if (!popUp || !IsWindowVisible(popUp))
                return false;
            GetWindowRect(popUp, &shownAt);
            // The sixth item: "&Clear" after Lock, Show Answer, Hint, Check Entries and the separator.
            for (const WPARAM k : {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN})
                PostMessageA(mainWindow(), WM_KEYDOWN, k, 1);
            PostMessageA(mainWindow(), WM_KEYDOWN, VK_RETURN, 1);
            return true;
        });
        const BoardCell first = active();
        mouse(WM_LBUTTONDOWN, other);
        key('3');
        mouse(WM_LBUTTONDOWN, first);
        mouse(WM_RBUTTONDOWN, other); // activates it, then pops up
        pumpWaitingMessages();        // the chosen command
        EXPECT_EQ(shell.app.activePos, other.pos);
        EXPECT_EQ(active().value, EmptyValue);
        EXPECT_TRUE(checked(cellMenu(), IDM_CLEAR));
        EXPECT_EQ(shownAt.left, expected.x);
        EXPECT_EQ(shownAt.top, expected.y);
    });
}

TEST_F(PlayTest, MenuHighlightsShowTheirHelpLineUntilTheMenuCloses)
{
    play([&] {
        const HMENU menuBar = GetMenu(mainWindow());
        const HMENU game = GetSubMenu(menuBar, 0);
        // The low word names the highlighted item and the high word holds its flags; the menu that
        // owns it comes in the second parameter.
        SendMessageA(mainWindow(), WM_MENUSELECT, MAKEWPARAM(IDM_FILL_AGAIN, MF_HILITE),
                     reinterpret_cast<LPARAM>(game));
        EXPECT_EQ(statusText(statusBar()), "Create a new puzzle based on current table");
        // With MF_POPUP the low word is a position, not a command: 1 is the cell menu on the bar.
        // A popup has no help line, so the earlier text must go.
        SendMessageA(mainWindow(), WM_MENUSELECT, MAKEWPARAM(1, MF_POPUP | MF_HILITE),
                     reinterpret_cast<LPARAM>(menuBar));
        EXPECT_EQ(statusText(statusBar()), "");
        // Puts a help line up again, so that the closing message below has something to clear.
        SendMessageA(mainWindow(), WM_MENUSELECT, MAKEWPARAM(IDM_NEW, MF_HILITE),
                     reinterpret_cast<LPARAM>(game));
        // Flags of 0xFFFF with a null menu are how Windows reports that the menu has closed.
        SendMessageA(mainWindow(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        EXPECT_EQ(statusText(statusBar()), "");
        RECT client{};
        GetClientRect(mainWindow(), &client);
        // The size is the one the window already has; handling the message is enough to bring
        // "Ready" back.
        SendMessageA(mainWindow(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
        EXPECT_EQ(statusText(statusBar()), "Ready");
    });
}

// What a screen reader hooked out of context hears of the main window: each name change of its
// client object, counted on the window itself (a hook's procedure is given nothing of its own).
class NameChangeHook {
public:
    explicit NameChangeHook(HWND window)
        : window_(window), hook_(SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr,
                                                 count, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT))
    {
    }
    ~NameChangeHook()
    {
        UnhookWinEvent(hook_);
        RemovePropW(window_, CountName);
    }
    NameChangeHook(const NameChangeHook&) = delete;
    NameChangeHook& operator=(const NameChangeHook&) = delete;

    bool hooked() const { return hook_ != nullptr; }
    // The changes told until now: those waiting are delivered first.
    std::size_t changes() const
    {
        pumpWaitingMessages();
        return reinterpret_cast<std::size_t>(GetPropW(window_, CountName));
    }

private:
    static constexpr const wchar_t* CountName = L"KelvarNameChanges";

    static void CALLBACK count(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
    {
        if (object == OBJID_CLIENT && child == CHILDID_SELF)
            SetPropW(
                window, CountName,
                reinterpret_cast<HANDLE>(reinterpret_cast<std::size_t>(GetPropW(window, CountName)) + 1));
    }

    HWND window_;
    HWINEVENTHOOK hook_;
};

TEST_F(PlayTest, AReaderReadsTheActiveCellByNameAndHearsOfEachChangeOnlyOnceItAsked)
{
    const ComApartment apartment;
    ComHolder<IAccessible> board;
    play([&] {
        const NameChangeHook hook(mainWindow());
        ASSERT_TRUE(hook.hooked());
        key(VK_RIGHT);
        EXPECT_EQ(hook.changes(), 0U) << "no reader has asked: the window tells nothing";

        ASSERT_EQ(AccessibleObjectFromWindow(mainWindow(), OBJID_CLIENT, IID_IAccessible,
                                             reinterpret_cast<void**>(board.receive())),
                  S_OK);
        ASSERT_TRUE(board);
        const BoardCell start = active();
        ASSERT_EQ(start.kind, DigitCell);
        EXPECT_EQ(readName(*board).name, cellName(start));
        EXPECT_THAT(readName(*board).name, testing::EndsWith(": empty"));
        VARIANT role;
        ASSERT_EQ(board->get_accRole(selfChild(), &role), S_OK);
        EXPECT_EQ(role.vt, VT_I4);
        EXPECT_EQ(role.lVal, ROLE_SYSTEM_CELL);
        // The rest comes from the window's standard object: its place is the client area's.
        long left = 0, top = 0, width = 0, height = 0;
        ASSERT_EQ(board->accLocation(&left, &top, &width, &height, selfChild()), S_OK);
        RECT client{};
        GetClientRect(mainWindow(), &client);
        EXPECT_EQ(width, client.right);
        EXPECT_EQ(height, client.bottom);

        key(VK_RIGHT);
        ASSERT_FALSE(active().pos == start.pos);
        EXPECT_EQ(readName(*board).name, cellName(active()));
        EXPECT_EQ(hook.changes(), 1U);
        key('5');
        EXPECT_THAT(readName(*board).name, testing::EndsWith(": 5"));
        EXPECT_EQ(hook.changes(), 2U);
        SendMessageA(mainWindow(), WM_MOUSEMOVE, 0, 0); // nothing new to tell
        EXPECT_EQ(hook.changes(), 2U);
    });
    // A reader may hold the object past the window's end: it then answers that it is gone.
    ASSERT_TRUE(board);
    EXPECT_EQ(readName(*board).result, RPC_E_DISCONNECTED);
    long count = 0;
    EXPECT_EQ(board->get_accChildCount(&count), RPC_E_DISCONNECTED);
}

struct HandleClosing {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using HeldHandle = std::unique_ptr<void, HandleClosing>;

// What the reader program beside this one writes, or why it could not run; this thread handles
// its messages meanwhile, as the board's window must for the reader's calls to arrive.
std::string readInAnotherProcess()
{
    std::wstring reader(MAX_PATH, L'\0');
    reader.resize(GetModuleFileNameW(nullptr, reader.data(), MAX_PATH));
    reader.replace(reader.find_last_of(L'\\') + 1, std::wstring::npos, L"kelvar_read_board_name.exe");
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0))
        return "no pipe";
    const HeldHandle output(readEnd);
    HeldHandle input(writeEnd);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = writeEnd;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(reader.c_str(), nullptr, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &started))
        return "the reader does not start";
    // The reader's end only: once it has ended, a read finds the pipe closed rather than waiting.
    input.reset();
    const HeldHandle process(started.hProcess), thread(started.hThread);
    while (MsgWaitForMultipleObjects(1, &started.hProcess, FALSE, 20000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
        pumpWaitingMessages();
    if (WaitForSingleObject(started.hProcess, 0) != WAIT_OBJECT_0) {
        TerminateProcess(started.hProcess, 1);
        return "the reader did not end";
    }
    std::string text(4096, '\0');
    DWORD length = 0;
    // The reader has ended: what it wrote is all in the pipe.
    return ReadFile(readEnd, text.data(), static_cast<DWORD>(text.size()), &length, nullptr)
               ? text.substr(0, length)
               : "";
}

TEST_F(PlayTest, AReaderInAnotherProcessReadsTheActiveCellThroughCom)
{
    play([&] {
        EXPECT_EQ(readInAnotherProcess(), cellName(active()));
        key('3');
        EXPECT_EQ(readInAnotherProcess(), cellName(active()));
        EXPECT_THAT(cellName(active()), testing::EndsWith(": 3"));
    });
}

TEST_F(PlayTest, RegenerateStartsAFreshRunOnTheRealDialogAndStopEndsIt)
{
    // Zero also means not clicked yet. Only positions above 0 are handed over, so the first one
    // sets the variable and later ones in that run click nothing.
    int regenerateAt = 0, stopAt = 0;
    IdleDialog afterStop;
    RECT clientBefore{}, clientAfter{};
    play([&] {
        GetClientRect(mainWindow(), &clientBefore);
        afterStop = watchSlowRuns(2, [&](HWND dialog, int run, int position) {
            if (run == 1 && !regenerateAt) {
                regenerateAt = position;
                postClick(dialog, IDOK); // reads "&Regenerate" now
            } else if (run == 2 && !stopAt) {
                stopAt = position;
                postClick(dialog, IDCANCEL); // reads "&Stop" now
            }
        });
        GetClientRect(mainWindow(), &clientAfter);
    });
    // Two entries show that Regenerate began a second run; they are equal because both runs use
    // the same settings.
    EXPECT_THAT(ranges, ElementsAre(625, 625));
    EXPECT_GE(clock.readings, 3); // a seed for the first puzzle and for each run
    EXPECT_GT(regenerateAt, 0);
    EXPECT_GT(stopAt, 0);
    EXPECT_EQ(afterStop.okText, "OK");
    EXPECT_EQ(afterStop.cancelText, "Cancel");
    EXPECT_EQ(afterStop.progress, 0);
    EXPECT_TRUE(afterStop.settingsEnabled);
    // Both runs were abandoned, so the window must not have been resized for a new board.
    EXPECT_TRUE(EqualRect(&clientBefore, &clientAfter)); // the old board stays
}

TEST_F(PlayTest, AStuckRunStartsAgainInsideItselfUntilStopped)
{
    // Thousands of reports: several budgets of the restart schedule, each ending in a restart.
    constexpr int StopAtReading = 5000;
    IdleDialog afterStop;
    std::vector<int> positions;
    play([&] {
        // The first puzzle has already used some readings, so the stop is counted from here: after
        // 1 earlier reading it comes at 5001.
        const int firstReading = clock.readings;
        // Set inside the session so that the first puzzle is made undisturbed. Testing for
        // equality gives a single click.
        clock.onReading = [&](int reading) {
            if (reading == firstReading + StopAtReading)
                postClick(threadDialog(), IDCANCEL);
        };
        afterStop = watchSlowRuns(1, [&](HWND, int, int position) { positions.push_back(position); });
    });
    EXPECT_THAT(ranges, ElementsAre(625)) << "one run: the restarts set the bar up again nowhere";
    EXPECT_GE(clock.readings, StopAtReading);
    ASSERT_FALSE(positions.empty());
    // Equal neighbours are allowed, so the bar may stand still. The return to 0 after the stop is
    // not in the list, because watchSlowRuns drops positions of 0.
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << "the bar never moves back";
    EXPECT_EQ(afterStop.okText, "OK");
    EXPECT_EQ(afterStop.progress, 0);
}

} // namespace
} // namespace kelvar
