// The page's print sheets as SVG: the board's elements where the layout puts them, the caption's
// text escaped, and a sheet per page.
#include "platform/print/SvgCanvas.h"

#include <gtest/gtest.h>

#include <regex>

namespace kelvar {
namespace {

std::size_t count(const std::string& text, const std::string& pattern)
{
    const std::regex re(pattern);
    return static_cast<std::size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), {}));
}

// A clue over two digit cells, the first holding 4, the second marked 1 and 9.
PrintDocument smallDocument()
{
    PrintBoard board{2, 3, {}};
    board.cells = {{PrintCellKind::Block},          {PrintCellKind::Clue, 0, 5},
                   {PrintCellKind::Clue, 0, 9},     {PrintCellKind::Clue, 12, 0},
                   {PrintCellKind::Digit, 0, 0, 4}, {PrintCellKind::Digit, 0, 0, 0, 0x101}};
    return {"Kelvar puzzle", {{"A <b> & c", board}, {"Solution", board}}};
}

TEST(SvgCanvas, ASheetHoldsTheBoardsElementsAtTheLayoutsPlaces)
{
    const std::vector<std::string> sheets = documentSvgs(smallDocument(), A4Paper);
    ASSERT_EQ(sheets.size(), 2u);
    const std::string& svg = sheets[0];
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 595.28 841.89\"", 0), 0u);
    EXPECT_NE(svg.find(">A &lt;b&gt; &amp; c</text>"), std::string::npos) << "the caption, escaped";
    // The grey runs: row 0's three non-digit cells as one box, row 1's clue alone.
    EXPECT_EQ(count(svg, "<rect x=\"[0-9.]+\" y=\"[0-9.]+\" width=\"[0-9.]+\" height=\"[0-9.]+\"/>"), 2u);
    // Three diagonals, one line between the rows and two between the columns: six segments.
    EXPECT_EQ(count(svg, "M[0-9.]+ [0-9.]+L"), 6u);
    EXPECT_EQ(count(svg, "class=\"frame\""), 1u);
    const BoardPlacement place = boardPlacement(A4Paper, 1, 0, 2, 3);
    std::smatch digit;
    ASSERT_TRUE(std::regex_search(svg, digit, std::regex("<text x=\"([0-9.]+)\" y=\"([0-9.]+)\">4</text>")));
    EXPECT_NEAR(std::stod(digit[1]), place.origin.x + 1.5 * place.side, 0.01);
    EXPECT_GT(std::stod(digit[2]), place.origin.y + 1.5 * place.side) << "the baseline below the middle";
    EXPECT_LT(std::stod(digit[2]), place.origin.y + 1.8 * place.side);
    for (const char* text : {">5<", ">9<", ">12<", ">1<"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
}

} // namespace
} // namespace kelvar
