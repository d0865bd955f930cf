// The Zoom submenu and Fit to Window: the set the board is drawn with, the window around it, the
// stored values; and the combinations line in rows of its own when the status bar is too narrow.
#include "shell/BoardZoom.h"
#include "platform/CellArt.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/PlayStatus.h"
#include "tests/shell/PlayingShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kelvar {
namespace {

// A board of size x size with one field across and one down from the active cell (1, 1), each of
// fieldLength cells summing to sum; every other cell a block.
std::vector<std::string> crossBoard(int size, int fieldLength, int sum)
{
    // Each row is a text of cells parted by spaces. For (5, 4, 20) row 0 is "# 20\- # # #", row 1
    // is "-\20 1 1 1 1" and the rows below are "# 1 # # #". fieldLength must be at most size - 1,
    // or the edge cuts the fields short of it.
    std::vector<std::string> rows(static_cast<std::size_t>(size), std::string());
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            std::string cell = "#";
            if (r == 0 && c == 1)
                cell = std::to_string(sum) + "\\-";
            else if (r == 1 && c == 0)
                cell = "-\\" + std::to_string(sum);
            else if ((r == 1 && c >= 1 && c <= fieldLength) || (c == 1 && r >= 1 && r <= fieldLength))
                cell = "1";
            rows[static_cast<std::size_t>(r)] += (c == 0 ? "" : " ") + cell;
        }
    return rows;
}

// A shell in play with a status bar and the window already fitted to a cross-shaped board. The
// tests drive it through perform() and read the outcome from the fakes.
struct ZoomedShell : PlayingShell {
    explicit ZoomedShell(int size = 5)
    {
        fakes.statusBar.create("Ready");
        // The field is kept inside the board: size 5 gives fields of 4 cells, size 3 gives fields
        // of 2.
        play(crossBoard(size, std::min(size - 1, 4), 20), {}, P(1, 1));
        fitWindowToBoard(shell);
    }
    // Valid only while a board is loaded; don't call it once a test has reset currentBoard.
    const Board& board() const { return *shell.app.currentBoard; }
    Size client() const { return fakes.window.clientSize(); }
    int checkedSize() const
    {
        // Gives the percentage of the first checked size, or 0 when none is. The ids and cellSets
        // must run in the same order: IDM_ZOOM_200 is two past IDM_ZOOM_100 and so reads
        // cellSets[2].
        for (CommandId size = IDM_ZOOM_100; size <= IDM_ZOOM_400; ++size)
            if (fakes.settingsMenu.isItemChecked(size))
                return cellSets[size - IDM_ZOOM_100].percent;
        return 0;
    }
    // The player drags the frame to that client size.
    void resizeClientTo(Size size)
    {
        // The frame is the outer rectangle, so the border is added to the client size and the top
        // left corner stays put. Assigning the fake's frame notifies nobody, hence the call to
        // onSize by hand.
        const Rect frame = fakes.window.frame;
        fakes.window.frame = {frame.left, frame.top, frame.left + size.width + fakes.window.border.width,
                              frame.top + size.height + fakes.window.border.height};
        onSize(shell, size.width, size.height);
    }
};

// The commands run in order on a new shell that starts at 100 %; `percent` is the size they must
// end at.
struct ZoomCase {
    const char* name;
    std::vector<CommandId> commands;
    int percent;
};

class ZoomCommands : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomCommands, DrawTheBoardAtTheSetAndFitTheWindowToIt)
{
    ZoomedShell zoomed;
    for (const CommandId id : GetParam().commands)
        zoomed.perform(command(id));
    // The expected pixels come from the same table the shell draws from, so the cases name only
    // percentages.
    const int cellSize = cellSetForZoom(GetParam().percent).cellSize;
    EXPECT_EQ(zoomed.shell.zoom.percent, GetParam().percent);
    EXPECT_EQ(zoomed.checkedSize(), GetParam().percent);
    EXPECT_EQ(zoomed.shell.app.renderer.cellSize(), cellSize);
    EXPECT_EQ(zoomed.board().cellWidth, cellSize);
    EXPECT_EQ(zoomed.board().boardRect, (Rect{0, 0, 5 * cellSize, 5 * cellSize}));
    // The status bar's height is added below the board, so the window has no spare room on either
    // axis.
    EXPECT_EQ(zoomed.client(), (Size{5 * cellSize, 5 * cellSize + zoomed.fakes.statusBar.barHeight}));
    // This also covers the cases that turn Fit to Window on first: choosing a size or a step must
    // take the resizable frame away again.
    EXPECT_FALSE(zoomed.fakes.window.resizable);
    // The hit test follows the cells' size.
    EXPECT_EQ(zoomed.board().cellAt(cellSize + cellSize / 2, cellSize + 1)->pos, P(1, 1));
}

// The steps go through 100, 150, 200, 300 and 400 and stop at either end, so five steps in give
// 400 and a step out from 100 stays there.
const ZoomCase ZoomCases[] = {
    {"InOnce", {IDM_ZOOM_IN}, 150},
    {"InPastTheLargest", {IDM_ZOOM_IN, IDM_ZOOM_IN, IDM_ZOOM_IN, IDM_ZOOM_IN, IDM_ZOOM_IN}, 400},
    {"OutBelowTheSmallest", {IDM_ZOOM_OUT}, 100},
    {"ASizeThenOut", {IDM_ZOOM_300, IDM_ZOOM_OUT}, 200},
    {"BackTo100", {IDM_ZOOM_400, IDM_ZOOM_100}, 100},
    {"ASizeTurnsFitOff", {IDM_FIT_TO_WINDOW, IDM_ZOOM_150}, 150},
    {"AStepTurnsFitOff", {IDM_FIT_TO_WINDOW, IDM_ZOOM_IN}, 150},
};
INSTANTIATE_TEST_SUITE_P(Cases, ZoomCommands, testing::ValuesIn(ZoomCases),
                         [](const testing::TestParamInfo<ZoomCase>& caseInfo) {
                             // GoogleTest takes this as the end of the test's name, so a case's
                             // name must be unique and hold only letters, digits and underscores.
                             return caseInfo.param.name;
                         });

// The client size the player drags to, the set then expected and the top left corner of the board
// in the client area.
struct FitCase {
    Size client;
    int percent;
    Point boardAt;
};

// The 5 x 5 board with a 20-pixel status bar.
class FitToWindow : public testing::TestWithParam<FitCase> {};

TEST_P(FitToWindow, TakesTheLargestSetThatFitsAndCentresTheBoard)
{
    ZoomedShell zoomed;
    // Fit goes on before the resize, since a player can drag the frame only once the window is
    // resizable.
    zoomed.perform(command(IDM_FIT_TO_WINDOW));
    EXPECT_TRUE(zoomed.fakes.window.resizable);
    EXPECT_TRUE(zoomed.fakes.settingsMenu.isItemChecked(IDM_FIT_TO_WINDOW));
    zoomed.resizeClientTo(GetParam().client);
    EXPECT_EQ(zoomed.shell.zoom.percent, GetParam().percent);
    EXPECT_EQ(zoomed.checkedSize(), GetParam().percent);
    const int side = 5 * cellSetForZoom(GetParam().percent).cellSize;
    const Point at = GetParam().boardAt;
    EXPECT_EQ(zoomed.board().boardRect, (Rect{at.x, at.y, at.x + side, at.y + side}));
    EXPECT_EQ(zoomed.client(), GetParam().client) << "the window keeps the player's size";
    const Rect frame = zoomed.fakes.window.frame;
    // The size kept is that of the outer frame, not of the client area, so it can be given back to
    // the window unchanged at the next start.
    EXPECT_EQ(zoomed.shell.zoom.windowSize, (Size{frame.width(), frame.height()}));
}

// At 400 x 300 the bar leaves 280 pixels of height: five cells of 50 take 250, so the board stands
// at (75, 15). A width of 499 is one short of five cells of 100, which gives 300 %, and the odd
// space of 124 or 125 pixels is halved to 62. At 60 x 60 not even the smallest set fits; it is
// used all the same, from 0 and not from a negative offset.
INSTANTIATE_TEST_SUITE_P(Sizes, FitToWindow,
                         testing::Values(FitCase{{125, 145}, 100, {0, 0}}, FitCase{{300, 145}, 100, {87, 0}},
                                         FitCase{{190, 210}, 150, {0, 0}}, FitCase{{400, 300}, 200, {75, 15}},
                                         FitCase{{499, 520}, 300, {62, 62}},
                                         FitCase{{1000, 800}, 400, {250, 140}},
                                         FitCase{{60, 60}, 100, {0, 0}}));

TEST(FitToWindow, TurnedOffFitsTheWindowToTheBoardAgain)
{
    ZoomedShell zoomed;
    zoomed.perform(command(IDM_FIT_TO_WINDOW));
    zoomed.resizeClientTo({600, 700});
    // 600 x 700 leaves 600 x 680 for the board, enough for five cells of 100. Turning Fit off
    // keeps this set, shrinks the window to 500 x 520 and moves the board back to the corner.
    ASSERT_EQ(zoomed.shell.zoom.percent, 400);
    zoomed.perform(command(IDM_FIT_TO_WINDOW));
    EXPECT_FALSE(zoomed.fakes.window.resizable);
    EXPECT_EQ(zoomed.client(), (Size{500, 520}));
    EXPECT_EQ(zoomed.board().boardRect, (Rect{0, 0, 500, 500}));
}

TEST(BoardZoom, TheWindowIsNeverNarrowerThanItsMenuBar)
{
    ZoomedShell zoomed(3);
    // The constructor has already fitted the window, so the wider menu bar counts only after a
    // second fit.
    zoomed.fakes.window.menuWidth = 200;
    fitWindowToBoard(zoomed.shell);
    // The board of 75 pixels stands centred in the 200 the menu bar needs: (200 - 75) / 2 is 62,
    // which puts its right edge at 137.
    EXPECT_EQ(zoomed.client(), (Size{200, 75 + 20}));
    EXPECT_EQ(zoomed.board().boardRect, (Rect{62, 0, 137, 75}));
    // A click in the centred board finds its cell.
    onLeftButtonDown(zoomed.shell, 62 + 37, 30);
    EXPECT_EQ(zoomed.shell.app.activePos, P(1, 1));
}

// The limit of a resizable window's size: the 100 % board under a menu bar on one line, whatever
// the set drawn now.
TEST(BoardZoom, TheSmallestClientHoldsTheMenuBarAndThe100PercentBoard)
{
    ZoomedShell zoomed;
    zoomed.perform(command(IDM_ZOOM_300));
    // The board drawn at 300 % is 375 pixels wide, yet the limit stays at 5 x 25 pixels plus the
    // bar. Otherwise a player could never drag the window small enough for a smaller set.
    EXPECT_EQ(smallestClient(zoomed.shell), (Size{125, 125 + 20}));
    zoomed.fakes.window.menuWidth = 200;
    EXPECT_EQ(smallestClient(zoomed.shell), (Size{200, 125 + 20}));
    // Without a board there is nothing to measure, and no limit is given.
    zoomed.shell.app.currentBoard.reset();
    EXPECT_EQ(smallestClient(zoomed.shell), std::nullopt);
}

TEST(BoardZoom, ScreenScalesGiveTheSmallestSetAtLeastAsLarge)
{
    // A scale between two sets goes up to the larger, so 101 already gives 150, and one above the
    // largest set stays at 400.
    const std::pair<int, int> cases[] = {{100, 100}, {101, 150}, {125, 150}, {150, 150},
                                         {175, 200}, {200, 200}, {250, 300}, {500, 400}};
    for (const auto& [scale, percent] : cases)
        EXPECT_EQ(zoomForScreenScale(scale), percent) << scale;
}

TEST(BoardZoom, KeysWithCtrlChangeNoValueAndTakeBackTheLockChangeOfTheirCtrl)
{
    ZoomedShell zoomed;
    // With Ctrl held, the two keys that step a cell's value must leave the cell empty; the bare
    // Add below shows that the same key does change it.
    zoomed.perform(key(Key::Add, {Key::Control}));
    zoomed.perform(key(Key::Subtract, {Key::Control}));
    EXPECT_EQ(zoomed.cell(P(1, 1)).value, EmptyValue);
    zoomed.perform(key(Key::Add));
    EXPECT_EQ(zoomed.cell(P(1, 1)).value, 1);
    zoomed.perform(key(Key::Space));
    // Locked here and unlocked below are both asserted, so the last check proves that the lock
    // came back and not merely that it was never lost.
    ASSERT_TRUE(zoomed.cell(P(1, 1)).flags & CellLocked);
    // The bare Ctrl key-down unlocks; the accelerator that follows takes that back.
    zoomed.perform(key(Key::Control, {Key::Control}));
    ASSERT_FALSE(zoomed.cell(P(1, 1)).flags & CellLocked);
    // The accelerator arrives as a command, so the Ctrl still held has to be put into the event by
    // hand.
    PlayEvent zoomIn = command(IDM_ZOOM_IN);
    zoomIn.held = {Key::Control};
    zoomed.perform(zoomIn);
    EXPECT_TRUE(zoomed.cell(P(1, 1)).flags & CellLocked);
    EXPECT_EQ(zoomed.shell.zoom.percent, 150);
}

// An empty `zoom` means that the settings hold no such value, which isn't the same as a stored 0.
struct StoredZoom {
    std::optional<std::uint32_t> zoom;
    int screenScale;
    int percent;
};

TEST(BoardZoom, TheStoredZoomOrElseTheScreensScaleAndAnyOtherValueGives100)
{
    // A stored size beats the screen's scale. A stored value that is no size gives 100, without
    // being rounded and without falling back to the scale: 125 on a screen at 200 gives 100.
    // 4000000000 doesn't fit a signed 32-bit int and must not turn into a size on the way.
    const StoredZoom cases[] = {{std::nullopt, 100, 100},
                                {std::nullopt, 125, 150},
                                {std::nullopt, 200, 200},
                                {150, 125, 150},
                                {300, 100, 300},
                                {125, 200, 100},
                                {0, 100, 100},
                                {4000000000u, 100, 100}};
    for (const StoredZoom& c : cases) {
        ShellFakes fakes;
        ShellState shell{fakes.services};
        // The scale is set before the settings are read, because that is when it takes the place
        // of a missing value.
        fakes.window.scale = c.screenScale;
        SettingsValues values;
        if (c.zoom)
            values["Zoom"] = *c.zoom;
        RecordingSettingsKey key(values, nullptr);
        readZoomSettings(shell, &key);
        EXPECT_EQ(shell.zoom.percent, c.percent) << c.screenScale;
    }
}

TEST(BoardZoom, ValuesAreWrittenOnlyOnceChosenAndFitKeepsTheWindowsSize)
{
    ZoomedShell zoomed;
    SettingsValues untouched;
    RecordingSettingsKey untouchedKey(untouched, nullptr);
    // Nothing has been chosen yet, so the key must stay empty; a value written here would from
    // then on override the screen's scale.
    writeZoomSettings(zoomed.shell, untouchedKey);
    EXPECT_TRUE(untouched.empty());

    zoomed.perform(command(IDM_ZOOM_200));
    zoomed.perform(command(IDM_FIT_TO_WINDOW));
    // 480 less the bar's 20 leaves 460 pixels, 92 for each of five rows, so Fit goes from 200 % to
    // the set of 75-pixel cells. The Zoom written is therefore 300 and not the 200 chosen before.
    // The frame adds its border of 8 x 46 to the client size.
    zoomed.resizeClientTo({640, 480});
    SettingsValues written;
    RecordingSettingsKey writtenKey(written, nullptr);
    writeZoomSettings(zoomed.shell, writtenKey);
    EXPECT_EQ(
        written,
        (SettingsValues{{"Zoom", 300}, {"Fit to Window", 1}, {"Window Width", 648}, {"Window Height", 526}}));

    // Read back at the next start: Fit on, the window at its kept size.
    ShellFakes fakes;
    // A new shell on new fakes stands for the next start, so what it knows of the earlier session
    // can come only from the key.
    ShellState next{fakes.services};
    readZoomSettings(next, &writtenKey);
    // Reading only fills the zoom state; this call applies it to the window and the renderer, so
    // it must come second.
    startZoom(next);
    EXPECT_TRUE(next.zoom.fitToWindow);
    EXPECT_TRUE(fakes.window.resizable);
    EXPECT_EQ(fakes.window.frame.width(), 648);
    EXPECT_EQ(fakes.window.frame.height(), 526);
    EXPECT_EQ(next.app.renderer.cellSize(), 75);
}

// The longest combinations lines (two fields of 4 cells summing to 20, or of 5 summing to 25: twelve
// combinations each) on boards from 5 x 5 to 25 x 25
// at 100 %: in rows under the bar that are each no wider than the window, holding the whole line,
// no word cut; the first part keeps "Ready".
class LongCombinations : public testing::TestWithParam<int> {};

TEST_P(LongCombinations, StandWholeInRowsUnderTheBar)
{
    const int size = GetParam();
    PlayingShell playing;
    playing.fakes.statusBar.create("Ready");
    playing.fakes.statusBar.characterWidth = 6;
    // Size 5 gives fields of 4 cells summing to 20; sizes 10 and 25 give 5 cells summing to 25.
    const int fieldLength = std::min(size - 1, 5);
    playing.play(crossBoard(size, fieldLength, fieldLength * 5), {}, P(1, 1));
    fitWindowToBoard(playing.shell);
    resetStatusParts(playing.shell, 1);
    playing.perform(command(IDM_SHOW_COMBINATIONS));

    // The line is built here without any wrapping, as the measure for the rows put together again
    // below.
    const std::string line =
        combinationsLine(*playing.shell.app.currentBoard, P(1, 1), playing.shell.platform.resources);
    const std::string rows = playing.fakes.statusBar.lowerText();
    ASSERT_FALSE(rows.empty()) << line;
    EXPECT_EQ(playing.fakes.statusBar.text(), "Ready");
    std::string joined;
    std::size_t start = 0;
    const int width = playing.fakes.window.clientSize().width;
    // The last row has no line break after it: find gives npos, min turns that into the end of the
    // text, and `start` then passes the end and stops the loop.
    while (start <= rows.size()) {
        const std::size_t end = std::min(rows.find('\n', start), rows.size());
        const std::string row = rows.substr(start, end - start);
        EXPECT_LE(playing.fakes.statusBar.textWidth(row), width) << row;
        // A break takes the place of the spaces where it falls; none may be left at either end of
        // a row.
        EXPECT_FALSE(row.starts_with(" ") || row.ends_with(" ")) << row;
        // Puts back the spaces each break replaced: two before the heading of the field down, one
        // between combinations. The test thus relies on the English heading "Down".
        joined += (joined.empty() ? "" : row.starts_with("Down") ? "  " : " ") + row;
        start = end + 1;
    }
    EXPECT_EQ(joined, line);
    // The window grew by the rows, under the board.
    EXPECT_EQ(playing.fakes.window.clientSize().height,
              playing.shell.app.currentBoard->boardRect.height() + playing.fakes.statusBar.height());
    // Off again: one line, as before.
    playing.perform(command(IDM_SHOW_COMBINATIONS));
    EXPECT_EQ(playing.fakes.statusBar.lowerText(), "");
    // barHeight is the bar alone, while height(), used above, counts the rows under it as well.
    // The cells are 25 pixels at 100 %.
    EXPECT_EQ(playing.fakes.window.clientSize().height, size * 25 + playing.fakes.statusBar.barHeight);
}

// At 100 % these boards give windows of 125, 250 and 625 pixels, from many short rows to few long
// ones.
INSTANTIATE_TEST_SUITE_P(Sizes, LongCombinations, testing::Values(5, 10, 25));

TEST(LongCombinations, ALineThatFitsStaysInTheFirstPart)
{
    ZoomedShell zoomed;
    // This replaces the fixture's 5 x 5 board, so the window has to be fitted again. 16 in two
    // cells has the one combination 79, and the line of 36 characters at 6 pixels takes 216 of the
    // 250 pixels.
    zoomed.play(crossBoard(10, 2, 16), {}, P(1, 1));
    fitWindowToBoard(zoomed.shell);
    zoomed.fakes.statusBar.characterWidth = 6;
    resetStatusParts(zoomed.shell, 1);
    zoomed.perform(command(IDM_SHOW_COMBINATIONS));
    EXPECT_EQ(zoomed.fakes.statusBar.lowerTexts, std::vector<std::string>{}) << "no rows were ever shown";
    EXPECT_EQ(zoomed.fakes.statusBar.text(), "Across 16 in 2: 79  Down 16 in 2: 79");
}

TEST(WrapAtWords, BreaksBetweenCombinationsAndKeepsHeadingsWhole)
{
    // Each character counts as one, so the limits below are plain numbers of characters.
    const auto width = [](std::string_view text) { return static_cast<int>(text.size()); };
    // The part across is 19 characters long and fits into 20; the heading of the next field no
    // longer does, so it starts a new row and the two spaces before it are dropped.
    EXPECT_EQ(wrapAtWords("Across 23 in 3: 689  Down 16 in 2: 79", 20, width),
              "Across 23 in 3: 689\nDown 16 in 2: 79");
    EXPECT_EQ(wrapAtWords("Across 23 in 3: 689  Down 16 in 2: 79", 100, width),
              "Across 23 in 3: 689  Down 16 in 2: 79");
    // The heading has 15 characters and stays whole although the limit is 10; the two combinations
    // take 9 together and share a row.
    EXPECT_EQ(wrapAtWords("Across 20 in 4: 1289 1379", 10, width), "Across 20 in 4:\n1289 1379");
    // No word fits into 3, so each combination gets a row of its own and runs over the limit
    // instead of being cut.
    EXPECT_EQ(wrapAtWords("Across 20 in 4: 1289 1379", 3, width), "Across 20 in 4:\n1289\n1379");
    // A heading in another language is whole too: it runs to its colon.
    EXPECT_EQ(wrapAtWords("Waagerecht 23 in 3: 689  Senkrecht 16 in 2: 79", 25, width),
              "Waagerecht 23 in 3: 689\nSenkrecht 16 in 2: 79");
    // "none" stands where the combinations would and stays with its heading: the first part is 20
    // characters long, within the limit of 22.
    EXPECT_EQ(wrapAtWords("Across 16 in 2: none  Down 19 in 3: 289", 22, width),
              "Across 16 in 2: none\nDown 19 in 3: 289");
}

} // namespace
} // namespace kelvar
