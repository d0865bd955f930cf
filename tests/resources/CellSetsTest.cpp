// The geometry of every cell set, measured on the generated strips: the strips' sizes, the frame's
// edges and the diagonal one pixel wide per 25 pixels of cell, and each glyph box of the layout
// inside the area of the cell it belongs to.
#include "platform/CellArt.h"
#include "platform/software/BmpReader.h"
#include "tools/bitmaps/Palette.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvar {
namespace {

using namespace palette;

// An unreadable strip is reported without ending the test and comes back as a default image, so
// tests that index pixels assert the width first.
RgbImage readStrip(int number)
{
    const std::string path = std::string(KELVAR_BITMAP_DIR) + "/bitmap" + std::to_string(number) + ".bmp";
    std::string error;
    const auto image = readBmpFile(path, &error);
    if (!image)
        ADD_FAILURE() << path << ": " << error;
    return image.value_or(RgbImage{});
}

// The expected figures are written out by hand rather than calculated, so that the layout code is
// not tested against itself. At 150 percent, 37.5 pixels become 38 and a line of 1.5 becomes 2.
struct SetCase {
    int percent;
    int cellSize;
    int line;
};

void PrintTo(const SetCase& c, std::ostream* os)
{
    *os << c.percent << " %";
}

class CellSetGeometry : public testing::TestWithParam<SetCase> {
protected:
    // Has to refer to the element of cellSets itself, not to a copy, because a test below finds
    // the set's index from its address. It is also declared before the layout, which is
    // initialised from it.
    const CellSet& set = cellSetForZoom(GetParam().percent);
    const CellLayout layout = cellLayoutOf(set);
    // Turns a strip's number at 100 percent into this set's: with a shift of 200, 1006 becomes
    // 1206.
    int number(int atHundred) const { return atHundred + set.bitmapShift; }
};

TEST_P(CellSetGeometry, TheSetIsItsSizeWithLinesOfAPixelPer25)
{
    EXPECT_EQ(set.percent, GetParam().percent);
    EXPECT_EQ(layout.cellSize, GetParam().cellSize);
    EXPECT_EQ(layout.line, GetParam().line);
    // The shift is the set's index in cellSets times 100, so moving a set within the array changes
    // the numbers of its strips. The 100 percent set has shift 0 wherever it stands.
    EXPECT_EQ(set.bitmapShift, set.percent == 100 ? 0 : (&set - cellSets.data()) * 100);
}

TEST_P(CellSetGeometry, StripsHoldTheirImagesAtTheLayoutsSizes)
{
    // Strip number at 100 percent, size of one image and number of images side by side. Glyph
    // strips hold ten digits and a blank.
    const struct {
        int number;
        GlyphBox box;
        int count;
    } strips[] = {
        {1000, layout.digit, 11},
        {1003, layout.digit, 11},
        {1004, layout.sum, 11},
        {1005, layout.sum, 11},
        {1006, {layout.cellSize, layout.cellSize}, 13},
        {1010, layout.digit, 11},
        {1012, layout.mark, 11},
        {1013, layout.mark, 11},
        {1014, layout.digit, 11},
        {1017, layout.digit, 11},
        {1018, layout.mark, 11},
        {1019, {layout.cellSize, layout.cellSize}, 1},
    };
    for (const auto& strip : strips) {
        SCOPED_TRACE(strip.number);
        const RgbImage image = readStrip(number(strip.number));
        EXPECT_EQ(image.width, strip.box.width * strip.count);
        EXPECT_EQ(image.height, strip.box.height);
    }
}

TEST_P(CellSetGeometry, FramesAndTheDiagonalAreLineWide)
{
    const RgbImage cells = readStrip(number(1006));
    const int size = layout.cellSize;
    const int line = layout.line;
    ASSERT_EQ(cells.width, 13 * size);
    // Cells with a light grey inside, such as image 3, cannot be in this list: their last inside
    // pixel has the colour of the frame and would fail the final check.
    for (const int image : {0, 1, 8, 11, 12}) {
        SCOPED_TRACE(image);
        const int x0 = image * size;
        const int middle = size / 2 + 1; // clear of the diagonal of the clue cells
        for (int i = 0; i < size; ++i) {
            // The colour 1, 2, 3 is a marker for inside pixels, about which this loop expects
            // nothing.
            const RgbColor expectedEdge = i < line           ? darkGrey
                                          : i >= size - line ? lightGrey
                                                             : RgbColor{1, 2, 3};
            if (expectedEdge == RgbColor{1, 2, 3})
                continue;
            EXPECT_EQ(cells.at(x0 + i, middle), expectedEdge) << "across at " << i;
            EXPECT_EQ(cells.at(x0 + middle - 2, i), expectedEdge) << "down at " << i;
        }
        // The loop shows that the frame is at least a line wide. These two pixels, the first and
        // last inside it, show that it is no wider.
        EXPECT_NE(cells.at(x0 + line, middle), darkGrey);
        EXPECT_NE(cells.at(x0 + size - line - 1, middle), lightGrey);
    }
    // The clue cell's diagonal: line pixels of every inside row, and nowhere else.
    for (int y = 2 * line; y < layout.cellSize - 2 * line; ++y) {
        // Counted between the left and right frames, since the light right edge has the diagonal's
        // colour. The rows within a line's width of the frame are left out.
        int diagonal = 0;
        for (int x = line; x < size - line; ++x)
            diagonal += cells.at(8 * size + x, y) == lightGrey ? 1 : 0;
        EXPECT_EQ(diagonal, line) << "row " << y;
    }
}

// Every pixel of the box at (x, y) of image of the cell strip has that colour.
void expectBoxOf(const RgbImage& cells, int size, int image, int x, int y, GlyphBox box, RgbColor colour,
                 const char* what)
{
    // Wrong pixels are counted so that a misplaced box gives one failure and not one for each
    // pixel.
    int wrong = 0;
    for (int dy = 0; dy < box.height; ++dy)
        for (int dx = 0; dx < box.width; ++dx)
            wrong += cells.at(image * size + x + dx, y + dy) == colour ? 0 : 1;
    EXPECT_EQ(wrong, 0) << what << " at " << x << ", " << y;
}

TEST_P(CellSetGeometry, GlyphBoxesLieInsideTheirCellAreas)
{
    const RgbImage cells = readStrip(number(1006));
    const RgbImage highlight = readStrip(number(1019));
    const int size = layout.cellSize;
    const CellLayout& l = layout;
    ASSERT_EQ(cells.width, 13 * size);
    // A box of one colour touches neither frame nor diagonal, so this shows that the glyph's
    // rectangle fits its area.
    expectBoxOf(cells, size, 0, l.digitX, l.digitY, l.digit, black, "digit");
    expectBoxOf(cells, size, 3, l.digitX, l.digitY, l.digit, lightGrey, "locked active digit");
    // Qualified because the local image of the same name hides the palette's colour.
    expectBoxOf(highlight, size, 0, l.digitX, l.digitY, l.digit, palette::highlight, "highlighted digit");
    for (int mark = 0; mark < 9; ++mark) {
        // Marks fill three rows of three from the top left: mark 5 is in column 2, row 1.
        const int x = l.markOrigin + mark % 3 * l.markStep;
        const int y = l.markOrigin + mark / 3 * l.markStep;
        expectBoxOf(cells, size, 1, x, y, l.mark, blue, "mark");
        expectBoxOf(highlight, size, 0, x, y, l.mark, palette::highlight, "highlighted mark");
    }
    EXPECT_GE(l.markStep, l.mark.width) << "marks apart";
    // Image 8 is green on both sides, so it shows that the box misses the diagonal. Image 9 is red
    // above it alone, so it shows that the row's sum lies in the upper half.
    for (const int x : {l.horzTensX, l.horzOnesX}) {
        expectBoxOf(cells, size, 8, x, l.horzY, l.sum, darkGreen, "row's sum");
        expectBoxOf(cells, size, 9, x, l.horzY, l.sum, darkRed, "row's sum, wrong");
    }
    // Image 10 is red below the diagonal alone and places the column's sum in the lower half.
    for (const int x : {l.vertTensX, l.vertOnesX}) {
        expectBoxOf(cells, size, 8, x, l.vertY, l.sum, darkGreen, "column's sum");
        expectBoxOf(cells, size, 10, x, l.vertY, l.sum, darkRed, "column's sum, wrong");
    }
    // The ones start at least a glyph's width right of the tens, so the two never overlap.
    EXPECT_GE(l.horzOnesX - l.horzTensX, l.sum.width) << "sum digits apart";
    EXPECT_GE(l.vertOnesX - l.vertTensX, l.sum.width) << "sum digits apart";
}

INSTANTIATE_TEST_SUITE_P(EverySet, CellSetGeometry,
                         testing::Values(SetCase{100, 25, 1}, SetCase{150, 38, 2}, SetCase{200, 50, 2},
                                         SetCase{300, 75, 3}, SetCase{400, 100, 4}));

TEST(CellSets, AnyOtherPercentDrawsAtOneHundred)
{
    // Zero, a negative, values next to or between the sets and one beyond the largest all fall
    // back to 100; none is rounded to the nearest set.
    for (const int percent : {0, -100, 99, 125, 500})
        EXPECT_EQ(cellSetForZoom(percent).percent, 100) << percent;
}

} // namespace
} // namespace kelvar
