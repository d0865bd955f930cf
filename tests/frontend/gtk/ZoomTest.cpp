// The zoom on GTK in this process: each set's board and the fixed window around it, and under Fit
// to Window the set that a resized window holds, centred.
#include "GtkTestSupport.h"

#include "board/Board.h"
#include "platform/CellArt.h"
#include "shell/Startup.h"

#include <algorithm>
#include <string>

namespace kelvar {
namespace {

// The stored board of 5 x 5 digit rows and columns: 6 x 6 cells with its clue border.
constexpr int BoardCells = 6;
const char* const SizeItems[] = {"_100 %", "1_50 %", "_200 %", "_300 %", "_400 %"};

class GtkZoomTest : public GtkTest {
protected:
    void SetUp() override
    {
        GtkTest::SetUp();
        writeSettings("[Kelvar]\nRow Count=5\nColumn Count=5\n");
    }
    Step whenShown()
    {
        return [this] {
            return mainWindowShown() && !dialog() && gtk_widget_get_mapped(platform->window.widget());
        };
    }
    Step choose(const char* label)
    {
        return [this, label] {
            gtk_menu_item_activate(GTK_MENU_ITEM(menuItem(label)));
            return true;
        };
    }
    Step exitByMenu() { return choose("E_xit"); }
    GtkWindow* window() const { return GTK_WINDOW(platform->window.widget()); }
    GtkAllocation boardArea() const
    {
        GtkAllocation area;
        gtk_widget_get_allocation(platform->window.board(), &area);
        return area;
    }
    const Rect& board() const { return shell->app.currentBoard->boardRect; }
};

TEST_F(GtkZoomTest, EachSizeDrawsItsSetInAFixedWindowFittedToTheBoard)
{
    std::vector<Step> steps{whenShown()};
    std::vector<std::string> problems;
    for (std::size_t index = 0; index < cellSets.size(); ++index) {
        const int side = BoardCells * cellSets[index].cellSize;
        steps.push_back(choose(SizeItems[index]));
        // The window manager's answer comes back as an allocation of the board's area.
        steps.push_back([this, side] {
            const GtkAllocation area = boardArea();
            return area.width == side && area.height == side;
        });
        steps.push_back([this, side, index, &problems] {
            const std::string set = std::to_string(cellSets[index].percent) + " %: ";
            if (board() != (Rect{0, 0, side, side}))
                problems.push_back(set + "the board is not at the area's corner");
            if (shell->app.renderer.cellSize() != cellSets[index].cellSize)
                problems.push_back(set + "the renderer draws another set");
            if (gtk_window_get_resizable(window()))
                problems.push_back(set + "the window is resizable");
            return true;
        });
    }
    steps.push_back(exitByMenu());
    play(steps);
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    EXPECT_EQ(problems, std::vector<std::string>());
    EXPECT_NE(TestFolder::contents(settingsPath).find("Zoom=400\n"), std::string::npos);
}

TEST_F(GtkZoomTest, FitToWindowTakesTheSetThatAResizedWindowHoldsAndCentresIt)
{
    bool resizable = false;
    Rect shown;
    GtkAllocation area{};
    // Room for 200 % (50-pixel cells) but not for 300 %, with 40 pixels to spare across.
    const int wanted = BoardCells * 50;
    play({whenShown(), choose("_Fit to Window"),
          [&] {
              resizable = gtk_window_get_resizable(window());
              int width = 0, height = 0;
              gtk_window_get_size(window(), &width, &height);
              // The window beyond the board's area (the menu bar) stays; the area grows.
              gtk_window_resize(window(), wanted + 40, height - boardArea().height + wanted + 20);
              return true;
          },
          [&] { return shell->zoom.percent == 200 && boardArea().width == wanted + 40; },
          [&] {
              shown = board();
              area = boardArea();
              return true;
          },
          exitByMenu()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    EXPECT_TRUE(resizable);
    const int spareHeight = area.height - platform->window.statusBarHeight() - wanted;
    EXPECT_EQ(shown, (Rect{20, spareHeight / 2, 20 + wanted, spareHeight / 2 + wanted}));
    const std::string stored = TestFolder::contents(settingsPath);
    EXPECT_NE(stored.find("Fit to Window=1\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Window Width=" + std::to_string(wanted + 40) + "\n"), std::string::npos) << stored;
}

} // namespace
} // namespace kelvar
