// The main window, its menus, status bar and message loop, made and driven for real.
#include "Win32TestSupport.h"

#include "frontend/win32/Win32StatusBar.h"
#include "frontend/win32/Win32Window.h"
#include "resources/ResourceIds.h"

#include <commctrl.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace kelvar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Drives a real main window and compares what Win32 reports about it with what the menu, window
// and status bar wrappers set or return. The wrappers and the tests share one set of handles,
// while the window's recording procedure collects messages and command ids in seen, which tests
// clear before a step they want to observe alone. Posted input takes effect once the queue is
// drained, either by pumping the waiting messages or by running the program's loop with a quit
// already posted to end it.
bool wasSeen(const MainWindowMessages& seen, UINT message)
{
    return std::find(seen.messages.begin(), seen.messages.end(), message) != seen.messages.end();
}

// A Unicode class: its procedure is the one given only to the wide call.
TEST_F(RecordedMainWindow, ClassHasRedrawStylesTheIconArrowWindowColourAndMenu)
{
    WNDCLASSW windowClass{};
    ASSERT_TRUE(GetClassInfoW(handles.instance, L"PuzzleWndClass", &windowClass));
    EXPECT_TRUE(IsWindowUnicode(handles.mainWindow));
    EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW)); // no double clicks
    EXPECT_EQ(windowClass.lpfnWndProc, recordingProcedure);
    EXPECT_EQ(windowClass.cbClsExtra, 0);
    EXPECT_EQ(windowClass.cbWndExtra, 0);
    EXPECT_NE(windowClass.hIcon, nullptr);
    // System cursors are shared, so loading the arrow again gives the same handle and the two can
    // be compared.
    EXPECT_EQ(windowClass.hCursor, LoadCursorA(nullptr, IDC_ARROW));
    // A class brush may be a system colour number plus one; the offset keeps colour 0 distinct
    // from a null brush.
    EXPECT_EQ(windowClass.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    EXPECT_EQ(windowClass.lpszMenuName, MAKEINTRESOURCEW(IDR_MAIN_MENU));
}

TEST_F(RecordedMainWindow, SecondRegistrationFails)
{
    // The fixture's window already uses the class, and a name can be registered once per module.
    EXPECT_FALSE(program.registerMainWindowClass());
}

TEST_F(RecordedMainWindow, WindowStartsHiddenWithAFixedFrameTitleAndSize)
{
    const HWND window = handles.mainWindow;
    const DWORD style = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // Compares the whole style, so a sizing border, a maximize box or an early WS_VISIBLE would
    // fail as well.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), style);
    // The system adds the raised edge of every captioned window; dropped files are asked for.
    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE, WS_EX_ACCEPTFILES);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(windowText(window), "Kelvar");
    EXPECT_EQ(GetParent(window), nullptr);
    RECT frame{};
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.right - frame.left, 200);
    EXPECT_EQ(frame.bottom - frame.top, 200);
}

TEST_F(RecordedMainWindow, CellAndSettingsMenusAreTheSecondAndThirdPopups)
{
    const HMENU menuBar = GetMenu(handles.mainWindow);
    ASSERT_NE(menuBar, nullptr);
    EXPECT_EQ(GetMenuItemCount(menuBar), 4);
    // Positions count from 0, so 1 is the second popup. The first item ids below confirm that
    // these are the intended menus.
    EXPECT_EQ(handles.cellMenu, GetSubMenu(menuBar, 1));
    EXPECT_EQ(handles.settingsMenu, GetSubMenu(menuBar, 2));
    EXPECT_EQ(GetMenuItemID(handles.cellMenu, 0), UINT{IDM_LOCK});
    EXPECT_EQ(GetMenuItemID(handles.settingsMenu, 0), UINT{IDM_TRACK_MOUSE});
}

TEST_F(RecordedMainWindow, MenuChecksAndGreysByCommandAndReadsChecksBack)
{
    // The pointer to member selects which of the shared handles the wrapper works on, so one class
    // serves both menus.
    Win32Menu cellMenu(handles, &Win32Handles::cellMenu);
    Win32Menu settingsMenu(handles, &Win32Handles::settingsMenu);
    cellMenu.setItemChecked(IDM_VALUE_4, true);
    cellMenu.setItemGrayed(IDM_VALUE_2, true);
    cellMenu.setItemGrayed(IDM_SHOW_VERTICAL, true); // inside the Show Answer popup
    settingsMenu.setItemChecked(IDM_AUTO_LOCK, true);
    // Masks both flags together, so that checking an item which also greyed it, or the reverse,
    // would fail.
    EXPECT_EQ(GetMenuState(handles.cellMenu, IDM_VALUE_4, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED),
              UINT{MF_CHECKED});
    EXPECT_EQ(GetMenuState(handles.cellMenu, IDM_VALUE_2, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED),
              UINT{MF_GRAYED});
    EXPECT_EQ(GetMenuState(handles.cellMenu, IDM_SHOW_VERTICAL, MF_BYCOMMAND) & MF_GRAYED, UINT{MF_GRAYED});
    EXPECT_TRUE(settingsMenu.isItemChecked(IDM_AUTO_LOCK));
    EXPECT_FALSE(settingsMenu.isItemChecked(IDM_TRACK_MOUSE));
    // The item is checked in the cell menu at this point. For an id it cannot find, GetMenuState
    // returns -1, in which the MF_CHECKED bit is set too, so a plain mask would wrongly answer
    // true.
    EXPECT_FALSE(settingsMenu.isItemChecked(IDM_VALUE_4)); // not in this menu

    cellMenu.setItemChecked(IDM_VALUE_4, false);
    cellMenu.setItemGrayed(IDM_VALUE_2, false);
    settingsMenu.setItemChecked(IDM_AUTO_LOCK, false);
    EXPECT_EQ(GetMenuState(handles.cellMenu, IDM_VALUE_4, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED), 0u);
    EXPECT_EQ(GetMenuState(handles.cellMenu, IDM_VALUE_2, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED), 0u);
    EXPECT_FALSE(settingsMenu.isItemChecked(IDM_AUTO_LOCK));
}

TEST_F(RecordedMainWindow, PoppedUpMenuSendsTheChosenItemAsACommand)
{
    Win32Menu cellMenu(handles, &Win32Handles::cellMenu);
    Win32Window window(handles);
    window.show();
    // Inside the menu's own loop: down to the first item, then Enter.
    WhileModal chooseFirst([&] {
        // popUp does not return while the menu is open, so the keys have to be posted from this
        // callback, which is set up beforehand and runs inside the menu's loop. Returning true
        // ends the callback's work.
        PostMessageA(handles.mainWindow, WM_KEYDOWN, VK_DOWN, 1);
        PostMessageA(handles.mainWindow, WM_KEYDOWN, VK_RETURN, 1);
        return true;
    });
    cellMenu.popUp(window.clientToScreen({10, 10}), TrackButton::Left);
    // The choice arrives as a queued WM_COMMAND, so it is recorded after this pump and not when
    // popUp returns.
    pumpWaitingMessages();
    EXPECT_THAT(seen.commands, ElementsAre(IDM_LOCK));
}

TEST_F(RecordedMainWindow, WindowMovesShowsAndMapsClientPoints)
{
    Win32Window window(handles);
    // The rectangle holds edges, not a size: 40 to 340 and 30 to 280 make a frame 300 wide and 250
    // high.
    window.move(Rect{40, 30, 340, 280}, true);
    EXPECT_EQ(window.frameRect(), (Rect{40, 30, 340, 280}));
    RECT client{};
    GetClientRect(handles.mainWindow, &client);
    EXPECT_EQ(window.clientSize(), (Size{client.right, client.bottom}));
    // The frame is 300 wide and its borders take some of that, so an equal width would mean the
    // frame was returned as the client area.
    EXPECT_LT(window.clientSize().width, 300);

    window.show();
    EXPECT_TRUE(IsWindowVisible(handles.mainWindow));
    POINT origin{0, 0};
    ClientToScreen(handles.mainWindow, &origin);
    EXPECT_EQ(window.clientToScreen({5, 7}), (Point{origin.x + 5, origin.y + 7}));
}

TEST_F(RecordedMainWindow, InvalidationsMarkTheRectangleWithOrWithoutErasing)
{
    Win32Window window(handles);
    window.show();
    // Carries out the first paint now; otherwise the whole client area would still be waiting and
    // the update rectangle would be larger than the one invalidated next.
    UpdateWindow(handles.mainWindow);
    seen.messages.clear();

    window.invalidateRect(Rect{25, 50, 50, 75}, false);
    RECT update{};
    // FALSE keeps the query itself from erasing the background, which would put a WM_ERASEBKGND
    // among the recorded messages.
    ASSERT_TRUE(GetUpdateRect(handles.mainWindow, &update, FALSE));
    EXPECT_EQ((Rect{update.left, update.top, update.right, update.bottom}), (Rect{25, 50, 50, 75}));
    // UpdateWindow sends WM_PAINT straight to the procedure, so the message is recorded without
    // pumping the queue.
    UpdateWindow(handles.mainWindow);
    EXPECT_TRUE(wasSeen(seen, WM_PAINT));
    EXPECT_FALSE(wasSeen(seen, WM_ERASEBKGND));

    seen.messages.clear();
    window.invalidateClient(true);
    ASSERT_TRUE(GetUpdateRect(handles.mainWindow, &update, FALSE));
    RECT client{};
    GetClientRect(handles.mainWindow, &client);
    EXPECT_TRUE(EqualRect(&update, &client));
    UpdateWindow(handles.mainWindow);
    EXPECT_TRUE(wasSeen(seen, WM_ERASEBKGND));
}

// Every character of the title outside the ANSI code page too.
TEST_F(RecordedMainWindow, TitleIsTheTextGiven)
{
    Win32Window window(handles);
    for (const char* title :
         {"Kelvar - g.kelvar", "Kelvar - M\xC3\xBCller \xE6\xBC\xA2\xE5\xAD\x97.kelvar", "Kelvar"}) {
        // The titles are UTF-8. The last one is shorter than the one before it, so leftovers of
        // the old title would show.
        window.setTitle(title);
        EXPECT_EQ(windowText(handles.mainWindow), title);
    }
}

TEST_F(RecordedMainWindow, PostedCloseDestroysTheWindowInTheLoop)
{
    Win32Window window(handles);
    // Posting instead of destroying at once lets the caller finish with a window that still
    // exists.
    window.postClose();
    EXPECT_TRUE(IsWindow(handles.mainWindow)); // not before the loop runs
    pumpWaitingMessages();
    EXPECT_FALSE(IsWindow(handles.mainWindow));
    EXPECT_THAT(seen.messages, Contains(static_cast<UINT>(WM_CLOSE)));
}

TEST_F(RecordedMainWindow, MessageLoopEndsWithTheQuitCode)
{
    // The quit code travels in WM_QUIT's wParam, which the loop has to return: 42 in, 42 out.
    PostQuitMessage(42);
    EXPECT_EQ(program.runMessageLoop(), 42);
}

// A key-down as the keyboard would queue it.
void postKey(HWND window, WPARAM key)
{
    PostMessageA(window, WM_KEYDOWN, key, 1);
}

// Sets Ctrl in this thread's key state, which accelerator translation consults and posted key
// messages do not change. The high bit, 0x80, means down. The other keys are read first and
// written back as they were, and the state lasts until it is set again, so callers have to release
// it.
void holdControl(bool down)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

TEST_F(RecordedMainWindow, AcceleratorsTurnKeysIntoCommandsAndOtherKeysIntoCharacters)
{
    program.loadAccelerators();
    ASSERT_NE(handles.accelerators, nullptr);
    // Without Ctrl, F5 and F6 are in the accelerator table and N and S are not, so two keys become
    // commands and two become characters.
    for (const WPARAM key : {WPARAM{VK_F5}, WPARAM{VK_F6}, WPARAM{'N'}, WPARAM{'S'}})
        postKey(handles.mainWindow, key);
    // WM_QUIT is delivered once no other posted messages remain, so the keys queued before it are
    // still handled.
    PostQuitMessage(0);
    program.runMessageLoop();
    EXPECT_THAT(seen.commands, ElementsAre(IDM_TRACK_MOUSE, IDM_AUTO_LOCK));
    EXPECT_THAT(seen.messages, Contains(static_cast<UINT>(WM_CHAR))); // N and S were translated

    seen.commands.clear();
    // The key state is looked at when a message is translated, not when it is posted, so Ctrl must
    // stay down until the loop has returned.
    holdControl(true);
    for (const WPARAM key : {WPARAM{'N'}, WPARAM{'O'}, WPARAM{'S'}, WPARAM{VK_F5}})
        postKey(handles.mainWindow, key);
    PostQuitMessage(0);
    program.runMessageLoop();
    holdControl(false);
    EXPECT_THAT(seen.commands, ElementsAre(IDM_NEW, IDM_OPEN, IDM_SAVE)); // Ctrl+F5 is no command
}

// The accelerators are not loaded here, so F5, which toggles mouse tracking in the test above,
// reaches the window as an ordinary key.
TEST_F(RecordedMainWindow, WithoutTheTableKeysStayKeys)
{
    postKey(handles.mainWindow, VK_F5);
    PostQuitMessage(0);
    program.runMessageLoop();
    EXPECT_THAT(seen.commands, Not(Contains(IDM_TRACK_MOUSE)));
    EXPECT_THAT(seen.messages, Contains(static_cast<UINT>(WM_KEYDOWN)));
}

TEST_F(RecordedMainWindow, StatusBarIsAChildWithoutGripShowingItsText)
{
    // Constructing the wrapper creates no control. Until create succeeds, the height is 0 and
    // setting text does nothing, so callers can use both without a bar.
    Win32StatusBar bar(handles);
    EXPECT_FALSE(bar.exists());
    EXPECT_EQ(bar.height(), 0);
    bar.setText(0, "ignored"); // nothing to show it in yet

    ASSERT_TRUE(bar.create("Ready"));
    ASSERT_TRUE(bar.exists());
    const HWND statusBar = handles.statusBar;
    EXPECT_EQ(GetParent(statusBar), handles.mainWindow);
    EXPECT_EQ(GetDlgCtrlID(statusBar), 0);
    const LONG style = GetWindowLongA(statusBar, GWL_STYLE);
    // The control draws its own border and takes WS_BORDER off its style.
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
    EXPECT_EQ(style & SBARS_SIZEGRIP, 0);
    EXPECT_EQ(statusText(statusBar), "Ready");

    bar.setText(0, "Create a new puzzle");
    EXPECT_EQ(statusText(statusBar), "Create a new puzzle");
    // The low word of the reply is the text length, 19 characters here, and the high word is the
    // drawing style, where 0 is the default sunken border.
    EXPECT_EQ(LOWORD(SendMessageA(statusBar, SB_GETTEXTLENGTHA, 0, 0)), 19);
    EXPECT_EQ(HIWORD(SendMessageA(statusBar, SB_GETTEXTLENGTHA, 0, 0)), 0); // drawn sunken

    RECT frame{};
    GetWindowRect(statusBar, &frame);
    EXPECT_GT(bar.height(), 0);
    EXPECT_EQ(bar.height(), frame.bottom - frame.top);
}

TEST_F(RecordedMainWindow, StatusBarTakesItsPartsAndFollowsTheWindowsSize)
{
    Win32StatusBar bar(handles);
    Win32Window window(handles);
    ASSERT_TRUE(bar.create("Ready"));
    const std::array<int, 1> one{150};
    bar.setParts(one);
    std::array<int, 4> edges{};
    // The reply is the number of parts, and the array receives their right edges. It has room for
    // 4, so a surplus part would be noticed.
    EXPECT_EQ(
        SendMessageA(handles.statusBar, SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data())),
        1);
    EXPECT_EQ(edges[0], 150);
    // Widths become right edges; the rest of the bar is -1. Each part takes its own text.
    const std::array<int, 3> three{100, 60, RestOfTheBar};
    // Widths add up from the left: the first part ends at 100, the second at 100 + 60 = 160, and
    // the last runs to the bar's end.
    bar.setParts(three);
    EXPECT_EQ(
        SendMessageA(handles.statusBar, SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data())),
        3);
    EXPECT_EQ(edges[0], 100);
    EXPECT_EQ(edges[1], 160);
    EXPECT_EQ(edges[2], -1);
    bar.setText(2, "0:42");
    char text[16] = {};
    // SB_GETTEXTA is given no buffer size, so the buffer must be large enough for the part's text;
    // "0:42" needs 5 bytes with its terminator.
    SendMessageA(handles.statusBar, SB_GETTEXTA, 2, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "0:42");
    bar.setParts(one);

    window.move(Rect{0, 0, 320, 300}, true);
    const Size client = window.clientSize();
    // Takes the arguments a WM_SIZE would carry, the resize kind and the packed client size. The
    // bar is a child and has to be told of its parent's new size to move to the bottom and
    // stretch.
    forwardSizeToStatusBar(handles.mainWindow, SIZE_RESTORED, MAKELPARAM(client.width, client.height));
    RECT frame{};
    GetWindowRect(handles.statusBar, &frame);
    // Maps the bar's corners from screen to client coordinates, so its bottom edge can be compared
    // with the client height.
    MapWindowPoints(nullptr, handles.mainWindow, reinterpret_cast<POINT*>(&frame), 2);
    EXPECT_EQ(frame.bottom, client.height);
    EXPECT_EQ(frame.right - frame.left, client.width);
}

} // namespace
} // namespace kelvar
