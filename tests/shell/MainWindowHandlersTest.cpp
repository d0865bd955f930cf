// The main window's size and activation messages, the menu help line in the status bar, the fit
// of the window to the board, and its painting.
#include "shell/MainWindowHandlers.h"

#include "tests/board/BoardTestSupport.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// A board of 3 rows and 4 columns: 100 x 75 pixels.
const std::vector<std::string> SmallBoard = {"# 4\\- 3\\- #", "-\\3 1 2 #", "-\\4 3 1 #"};

// The fixture starts with a board in play but no status bar, so that each test creates the bar it
// needs or makes its creation fail.
class MainWindow : public ShellTest {
protected:
    void SetUp() override
    {
        shell.app.currentBoard = boardFromRows(SmallBoard);
        // A real window gets a size message when it is resized. The hook repeats that, so a fit
        // re-enters onSize while its own move is under way.
        fakes.window.onMove = [this] {
            const Size client = fakes.window.clientSize();
            onSize(shell, client.width, client.height);
        };
    }
    // A fatal assertion returns only from this helper. The calling test runs on after a failure
    // here.
    void createBar() { ASSERT_TRUE(createStatusBar(shell, "Ready", 1)); }
    Size client() const { return fakes.window.clientSize(); }
};

TEST_F(MainWindow, StatusBarSpansTheClientWidthInOnePartShowingReady)
{
    createBar();
    // The recorder keeps one entry for each time the parts are set, so this also checks that they
    // were set just once.
    EXPECT_EQ(fakes.statusBar.parts, (std::vector<StatusParts>{{client().width}}));
    EXPECT_EQ(fakes.statusBar.text(), "Ready");
}

TEST_F(MainWindow, StatusPartsShareTheClientWidth)
{
    ASSERT_TRUE(createStatusBar(shell, "Ready", 3));
    const int width = client().width;
    // Each part is the difference of two rounded edges, so the widths add up to the client width.
    // A width of 100 gives 33, 33 and 34.
    EXPECT_EQ(fakes.statusBar.parts.back(),
              (StatusParts{width / 3, 2 * width / 3 - width / 3, width - 2 * width / 3}));
}

TEST_F(MainWindow, FailedStatusBarLeavesTheRestWorking)
{
    fakes.statusBar.failCreate = true;
    EXPECT_FALSE(createStatusBar(shell, "Ready", 1));
    onSize(shell, 10, 10);
    EXPECT_TRUE(fakes.statusBar.parts.empty());
    fitWindowToBoard(shell);
    // The height is 75 here, against 95 when the bar is there to be counted.
    EXPECT_EQ(client(), (Size{100, 75})) << "no status bar: the client is the board";
}

TEST_F(MainWindow, SizeMessageSpreadsTheStatusPartsAndBringsBackReady)
{
    createBar();
    showMenuHelp(shell, {MenuHighlight::Command, IDM_EXIT});
    // Closing the menu leaves the bar blank, so the "Ready" checked below can only have come from
    // the size message.
    showMenuHelp(shell, {MenuHighlight::Closed, 0});
    onSize(shell, 160, 120);
    EXPECT_EQ(fakes.statusBar.parts.back(), (StatusParts{client().width}));
    EXPECT_EQ(fakes.statusBar.text(), "Ready");
    EXPECT_TRUE(fakes.window.moves.empty()) << "no fit was pending";
}

TEST_F(MainWindow, PendingFitHappensAtTheNextSizeMessageOnly)
{
    createBar();
    // The flag asks for the fit. The size passed next is the client's present one, so no change of
    // size is needed to set it off.
    shell.shellFlags |= FitPending;
    onSize(shell, client().width, client().height);
    EXPECT_EQ(shell.shellFlags & FitPending, 0);
    EXPECT_EQ(fakes.window.moves.size(), 1u) << "the size message of the fit's own move fits nothing";

    // The 400 x 400 frame less a border of 8 x 46 gives the client of 392 x 354. It no longer fits
    // the board, yet with the flag used up it must stay as it is.
    fakes.window.frame = {0, 0, 400, 400};
    onSize(shell, 392, 354);
    EXPECT_EQ(fakes.window.moves.size(), 1u);
}

TEST_F(MainWindow, FitMakesTheClientTheBoardAndTheStatusBarKeepingTheTopLeft)
{
    createBar();
    fitWindowToBoard(shell);
    EXPECT_EQ(client(), (Size{100, 75 + fakes.statusBar.barHeight}));
    ASSERT_EQ(fakes.window.moves.size(), 1u);
    // The right edge is 100 + 100 for the board + 8 for the border. The bottom edge is 50 + 75 for
    // the board + 20 for the bar + 46 for the border.
    EXPECT_EQ(fakes.window.moves[0], (WindowMove{{100, 50, 208, 191}, true}));

    fitWindowToBoard(shell);
    EXPECT_EQ(fakes.window.moves.size(), 1u) << "a fitted window is not moved";
}

TEST_F(MainWindow, FitMovesASecondTimeWhenTheMenuBarWrapsAndThenStops)
{
    createBar();
    // The menu bar takes one more line whenever the window is narrower than 150 pixels.
    fakes.window.onMove = [this] { fakes.window.border.height = fakes.window.frame.width() < 150 ? 65 : 46; };
    // The first move makes the frame 108 wide, so the border grows from 46 to 65 and the client
    // comes out 19 pixels short. The second move adds those 19. This hook replaces the fixture's,
    // so no size messages are sent here.
    fitWindowToBoard(shell);
    EXPECT_EQ(client(), (Size{100, 95}));
    EXPECT_EQ(fakes.window.moves.size(), 2u);

    // A bar that wraps on every move still ends after two moves.
    fakes.window.frame = {100, 50, 300, 250};
    fakes.window.moves.clear();
    int extra = 0;
    // The border grows by 7 after every move, so the client never reaches its target and only a
    // limit on the moves can end the fit.
    fakes.window.onMove = [this, &extra] { fakes.window.border.height = 46 + (extra += 7); };
    fitWindowToBoard(shell);
    EXPECT_EQ(fakes.window.moves.size(), 2u);
    for (const WindowMove& move : fakes.window.moves)
        EXPECT_EQ((Point{move.frame.left, move.frame.top}), (Point{100, 50}));
}

TEST_F(MainWindow, FitWithoutABoardDoesNothing)
{
    shell.app.currentBoard.reset();
    fitWindowToBoard(shell);
    EXPECT_TRUE(fakes.window.moves.empty());
}

TEST_F(MainWindow, ActivationSetsAndClearsAppActive)
{
    onActivateApp(shell, true);
    // Comparing the whole flag word shows that activation sets no other bit.
    EXPECT_EQ(shell.shellFlags, AppActive);
    onActivateApp(shell, false);
    EXPECT_EQ(shell.shellFlags, 0);
    EXPECT_TRUE(fakes.window.invalidations.empty());
    EXPECT_TRUE(fakes.window.clientInvalidations.empty());
}

TEST_F(MainWindow, PaintDrawsTheBoardAndNothingWithoutOne)
{
    RecordingTarget target;
    // Cells are 25 pixels wide and high, so this rectangle covers just the top left one. The cells
    // that begin at 25 count as outside it.
    paintMainWindow(shell, target, {0, 0, 25, 25});
    EXPECT_EQ(target.calls.size(), 1u) << "one block cell meets the update rectangle";
    EXPECT_EQ(target.calls[0].x, 0);

    shell.app.currentBoard.reset();
    RecordingTarget empty;
    paintMainWindow(shell, empty, {0, 0, 1000, 1000});
    EXPECT_TRUE(empty.calls.empty());
}

struct MenuSelection {
    const char* name;
    MenuHighlight highlight;
    // The exact text expected in the bar, with an empty string where it must be blank.
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MenuSelection.
void PrintTo(const MenuSelection& s, std::ostream* out)
{
    *out << s.name;
}

class MenuHelp : public testing::TestWithParam<MenuSelection> {};

TEST_P(MenuHelp, ShowsTheHighlightedCommandsLineOrNothing)
{
    // The shell is built on the services of the fakes, so the fakes are declared first and
    // destroyed last.
    ShellFakes fakes;
    fakes.resources.strings = {{107, "Create a new puzzle based on current table"},
                               {2001, "Lock/Unlock the active cell"},
                               {5001, std::string(300, 'x')}};
    ShellState shell(fakes.services);
    ASSERT_TRUE(createStatusBar(shell, "Ready", 1));

    showMenuHelp(shell, GetParam().highlight);
    // An empty help line differs from no help line: the empty one still covers the texts below it,
    // and only closing the menu removes it.
    EXPECT_EQ(shell.status.menuHelp.has_value(), GetParam().highlight.kind != MenuHighlight::Closed);
    EXPECT_EQ(fakes.statusBar.text(), GetParam().shown);
}

constexpr MenuHighlight command(CommandId id)
{
    return {MenuHighlight::Command, id};
}
// The cases keep a bare pointer into this string, so it must live as long as the tests run.
const std::string Cut(255, 'x');

INSTANTIATE_TEST_SUITE_P(
    Selections, MenuHelp,
    testing::Values(MenuSelection{"Command", command(107), "Create a new puzzle based on current table"},
                    MenuSelection{"ContextMenuCommand", command(2001), "Lock/Unlock the active cell"},
                    MenuSelection{"LongLineCutTo255", command(5001), Cut.c_str()},
                    MenuSelection{"Popup", {MenuHighlight::Popup, 1}, ""},
                    MenuSelection{"ItemZero", command(0), ""},
                    MenuSelection{"MenuClosed", {MenuHighlight::Closed, 0}, ""},
                    MenuSelection{"CommandWithoutText", command(0xF060), ""}),
    CaseName());

TEST_F(MainWindow, TheFirstTextThereShowsFromTheMenusLineDownToReadyOrNothing)
{
    fakes.resources.strings = {{104, "Quit Kelvar"}};
    createBar();
    StatusSlots& status = shell.status;
    // Changing a slot does not redraw the bar in this test, so showStatus is called before the
    // text is read.
    const auto shownAfter = [&](auto change) {
        change();
        showStatus(shell);
        return fakes.statusBar.text();
    };
    // Each slot filled from here on outranks those filled before it, and none is cleared on the
    // way: combinations, solved, hint, then the menu's line.
    EXPECT_EQ(shownAfter([&] { status.combinations = "Across 3 in 2: 12"; }), "Across 3 in 2: 12");
    EXPECT_EQ(shownAfter([&] { status.solved = "Solved in 1:00"; }), "Solved in 1:00");
    EXPECT_EQ(shownAfter([&] { status.hint = "Check: 2 errors"; }), "Check: 2 errors");
    showMenuHelp(shell, command(104));
    EXPECT_EQ(fakes.statusBar.text(), "Quit Kelvar");
    // A popup has no line of its own but still hides the hint.
    showMenuHelp(shell, {MenuHighlight::Popup, 1});
    EXPECT_EQ(fakes.statusBar.text(), "");
    showMenuHelp(shell, {MenuHighlight::Closed, 0});
    EXPECT_EQ(fakes.statusBar.text(), "Check: 2 errors") << "the texts under the menu's come back";
    EXPECT_EQ(shownAfter([&] { status.hint.reset(); }), "Solved in 1:00");
    EXPECT_EQ(shownAfter([&] { status.solved.reset(); }), "Across 3 in 2: 12");
    EXPECT_EQ(shownAfter([&] { status.combinations.reset(); }), "") << "nothing once a menu has closed";
    onSize(shell, 160, 120);
    EXPECT_EQ(fakes.statusBar.text(), "Ready");
}

TEST_F(MainWindow, StatusStaysBlankAfterTheMenuClosesUntilASizeMessage)
{
    fakes.resources.strings = {{104, "Quit Kelvar"}};
    createBar();
    showMenuHelp(shell, command(104));
    EXPECT_EQ(fakes.statusBar.text(), "Quit Kelvar");
    showMenuHelp(shell, {MenuHighlight::Closed, 0});
    EXPECT_EQ(fakes.statusBar.text(), "");
    // The size is unchanged, so the message alone brings "Ready" back.
    onSize(shell, client().width, client().height);
    EXPECT_EQ(fakes.statusBar.text(), "Ready");
}

} // namespace
} // namespace kelvar
