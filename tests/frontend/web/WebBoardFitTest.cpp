// The board's cells on the page: the set and whole multiple chosen for a box, a ratio and a zoom.
#include "frontend/web/WebBoardFit.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

struct FitCase {
    const char* name;
    int rows, columns;
    Size box; // device pixels
    double ratio;
    std::optional<int> zoom;
    BoardFit expected;
};

// clang-format off
const FitCase fitCases[] = {
    {"the 100 % set at ratio 1", 10, 10, {2000, 2000}, 1, 100, {100, 1}},
    {"at ratio 2 the 200 % set, not the 100 % one doubled", 10, 10, {2000, 2000}, 2, 100, {200, 1}},
    {"at ratio 3 the 300 % set", 10, 10, {2000, 2000}, 3, 100, {300, 1}},
    {"at 1.25 the 100 % set's 20 CSS pixels are too small: 38-pixel cells", 10, 10, {2000, 2000}, 1.25, 100, {150, 1}},
    {"at 1.5, 38 pixels for 37.5", 10, 10, {2000, 2000}, 1.5, 100, {150, 1}},
    {"a zoom of 400 % at ratio 2: 200 pixels, the 400 % set doubled", 10, 10, {100, 100}, 2, 400, {400, 2}},
    {"a phone's 10 x 10: the largest cells that fit", 10, 10, {1170, 1500}, 3, std::nullopt, {150, 3}},
    {"the height can be what limits", 10, 5, {2000, 900}, 1, std::nullopt, {150, 2}},
    {"for one size the larger set: 50 pixels of the 200 % set", 10, 10, {500, 500}, 1, std::nullopt, {200, 1}},
    {"15 x 15 in 1080 pixels at 3: 25 CSS pixels, scrolled", 15, 15, {1080, 1500}, 3, std::nullopt, {300, 1}},
    {"25 x 25 in a small box at 1: 25 pixels, scrolled", 25, 25, {360, 500}, 1, std::nullopt, {100, 1}},
    {"at 2.625 never below 63 pixels", 25, 25, {945, 1000}, 2.625, std::nullopt, {300, 1}},
    {"an empty box", 10, 10, {0, 0}, 1, std::nullopt, {100, 1}},
};
// clang-format on

class Fit : public testing::TestWithParam<FitCase> {};

TEST_P(Fit, PicksTheSetAndMultiple)
{
    const FitCase& c = GetParam();
    const BoardFit fit = fitBoard(c.rows, c.columns, c.box, c.ratio, c.zoom);
    EXPECT_EQ(fit, c.expected) << fit.percent << " % x " << fit.multiple;
    EXPECT_GE(fit.cellPixels(), MinimumCellCssPixels * c.ratio - 1e-6);
}

INSTANTIATE_TEST_SUITE_P(WebBoardFit, Fit, testing::ValuesIn(fitCases));

// On a phone's 360 CSS pixels a square board up to 15 x 15 takes at least three quarters of the
// width, or more than all of it and scrolls, at the ratios of phones' screens. (At ratio 2 a
// 10 x 10 board has 50-pixel cells, 69 %: the next size, 75, is too wide.)
TEST(WebBoardFit, APhonesBoardTakesMostOfItsWidth)
{
    for (const double ratio : {2.625, 3.0, 3.5, 4.0})
        for (int columns = 5; columns <= 15; ++columns) {
            const Size box{static_cast<int>(360 * ratio), static_cast<int>(500 * ratio)};
            const int width = columns * fitBoard(columns, columns, box, ratio).cellPixels();
            EXPECT_GE(width, box.width * 3 / 4) << ratio << ", " << columns;
        }
}

} // namespace
} // namespace kelvar
