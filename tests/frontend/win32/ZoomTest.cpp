// The zoom on real windows: each set's board fitted into the window, and under Fit to Window the
// set that a resized window holds and the smallest size the player may drag it to.
#include "ProgramTestSupport.h"

#include "platform/CellArt.h"
#include "resources/ResourceIds.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace kelvar {
namespace {

// The stored board of 5 x 5 digit rows and columns has 6 x 6 cells with its clue border; at 400 %
// the window still fits the test's screen.
constexpr int BoardCells = 6;

class ZoomTest : public ProgramTest {
protected:
    void play(const std::function<void()>& session)
    {
        storeSettings({{"Row Count", 5}, {"Column Count", 5}});
        const WhileModal inLoop([&] {
            if (!IsWindowVisible(mainWindow()))
                return false;
            session();
            PostMessageA(mainWindow(), WM_CLOSE, 0, 0);
            return true;
        });
        EXPECT_EQ(runWin32Program(platform.program, shell), 0);
    }

    void command(UINT id) { SendMessageA(mainWindow(), WM_COMMAND, id, 0); }
    SIZE client() const
    {
        RECT client{};
        GetClientRect(mainWindow(), &client);
        return {client.right, client.bottom};
    }
    int statusBarHeight() const
    {
        RECT bar{};
        GetWindowRect(statusBar(), &bar);
        return bar.bottom - bar.top;
    }
    const Rect& board() const { return shell.app.currentBoard->boardRect; }
    // The frame around a client of that size under the window's styles and its menu bar.
    SIZE frameFor(SIZE clientSize) const
    {
        RECT frame{0, 0, clientSize.cx, clientSize.cy};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(mainWindow(), GWL_STYLE)), TRUE,
                           static_cast<DWORD>(GetWindowLongPtrA(mainWindow(), GWL_EXSTYLE)));
        return {frame.right - frame.left, frame.bottom - frame.top};
    }
    bool resizable() const { return (GetWindowLongPtrA(mainWindow(), GWL_STYLE) & WS_THICKFRAME) != 0; }
};

TEST_F(ZoomTest, EachSizeFitsTheWindowToItsSetWithTheBoardCentredUnderTheMenuBar)
{
    play([&] {
        const int menuBar = platform.window.menuBarWidth();
        ASSERT_GT(menuBar, 0);
        for (std::size_t index = 0; index < cellSets.size(); ++index) {
            const CellSet& set = cellSets[index];
            command(IDM_ZOOM_100 + static_cast<UINT>(index));
            const int side = BoardCells * set.cellSize;
            const SIZE shown = client();
            EXPECT_EQ(shown.cx, std::max(side, menuBar)) << set.percent;
            EXPECT_EQ(shown.cy, side + statusBarHeight()) << set.percent;
            EXPECT_EQ(board(), (Rect{(shown.cx - side) / 2, 0, (shown.cx - side) / 2 + side, side}))
                << set.percent;
            EXPECT_EQ(shell.app.renderer.cellSize(), set.cellSize);
            EXPECT_FALSE(resizable());
        }
    });
}

TEST_F(ZoomTest, FitToWindowTakesTheSetThatAResizedWindowHoldsAndLimitsItsSmallestSize)
{
    play([&] {
        command(IDM_FIT_TO_WINDOW);
        ASSERT_TRUE(resizable());
        const int status = statusBarHeight();
        // Room for 300 % (75-pixel cells) but not for 400 %, with 40 pixels to spare across.
        const SIZE wanted{BoardCells * 75 + 40, BoardCells * 75 + status + 10};
        const SIZE frame = frameFor(wanted);
        SetWindowPos(mainWindow(), nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(shell.zoom.percent, 300);
        const SIZE shown = client();
        EXPECT_EQ(shown.cx, wanted.cx);
        EXPECT_EQ(shown.cy, wanted.cy);
        EXPECT_EQ(board(), (Rect{20, 5, 20 + BoardCells * 75, 5 + BoardCells * 75}));

        MINMAXINFO limits{};
        SendMessageA(mainWindow(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        const SIZE smallest = frameFor(
            SIZE{std::max(BoardCells * 25, platform.window.menuBarWidth()), BoardCells * 25 + status});
        EXPECT_EQ(limits.ptMinTrackSize.x, smallest.cx);
        EXPECT_EQ(limits.ptMinTrackSize.y, smallest.cy);

        // Off again: the window fits the set it showed and cannot be resized.
        command(IDM_FIT_TO_WINDOW);
        EXPECT_FALSE(resizable());
        EXPECT_EQ(client().cx, BoardCells * 75);
        EXPECT_EQ(client().cy, BoardCells * 75 + status);
    });
}

} // namespace
} // namespace kelvar
