// Boards drawn in software from the generated bitmaps, checked pixel by pixel.
#include "BoardTestSupport.h"

#include "board/BoardRenderer.h"
#include "platform/BoardBitmaps.h"
#include "platform/software/BmpReader.h"
#include "platform/software/CompressedBitmaps.h"
#include "platform/software/SoftwareDrawing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace kelvar {
namespace {

// Paints boards into memory and compares the pixels with images cut from the bitmap strips, or
// with plain colours where no glyph stands. In the fixture, draw makes a board from a picture and
// paints all of it; a test then changes a cell and calls redraw, which paints that cell over the
// kept picture. The helpers inCell and pixel take offsets inside a 25-pixel cell and read that
// kept picture, so a change shows only after redraw. The last test compares whole drawings from
// two bitmap sources at several zooms.
const RgbColor black{0, 0, 0}, white{255, 255, 255}, blue{0, 0, 255}, yellow{255, 255, 0};
const RgbColor lightGrey{192, 192, 192}, darkGrey{128, 128, 128}, darkGreen{0, 96, 64}, darkRed{128, 0, 0};

// std::set needs a strict order; comparing red, then green, then blue makes two colours equivalent
// only when all three parts agree.
struct ColorOrder {
    bool operator()(const RgbColor& a, const RgbColor& b) const
    {
        return std::tie(a.red, a.green, a.blue) < std::tie(b.red, b.green, b.blue);
    }
};
using ColorSet = std::set<RgbColor, ColorOrder>;

// Keeps each colour once, so a test can ask which colours occur without caring where.
ColorSet colorsOf(const RgbImage& image)
{
    return ColorSet(image.pixels.begin(), image.pixels.end());
}

class SoftwareBoardDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running, so the tests can count on a
        // folder name.
        if (folder.empty())
            GTEST_SKIP() << "no bitmap folder in this build";
    }

    // Draws a board of the given picture (first row and column a border) and keeps the picture.
    void draw(const std::vector<std::string>& rows)
    {
        board = boardFromRows(rows);
        // Starts from a colour that the board does not use, so a pixel the renderer leaves out can
        // be found afterwards.
        SoftwareCanvas canvas(board->boardRect.right, board->boardRect.bottom, RgbColor{1, 2, 3});
        renderer.paint(*board, canvas, board->boardRect);
        picture = std::move(canvas.image);
    }
    // Copies the last picture into a new canvas and paints only the cell's rectangle, leaving the
    // other cells as they were. Needs a draw before it.
    void redraw(CellPos pos)
    {
        SoftwareCanvas canvas(picture.width, picture.height);
        canvas.image = picture;
        renderer.paint(*board, canvas, board->cellRect(pos));
        picture = std::move(canvas.image);
    }
    // Image number image of bitmap number bitmap, cut as the board's lists cut it.
    RgbImage glyph(int bitmap, int image, int width, int height) const
    {
        const std::optional<RgbImage> strip =
            readBmpFile(bitmapPath(folder, static_cast<std::uint16_t>(bitmap)), nullptr);
        if (!strip)
            return RgbImage{};
        // Images stand side by side in a strip: image 5 at width 10 starts at x 50.
        return region(*strip, image * width, 0, width, height);
    }
    RgbImage inCell(CellPos pos, int x, int y, int width, int height) const
    {
        // Offset (7, 3) in cell (1, 1) is picture pixel (32, 28).
        return region(picture, pos.column * 25 + x, pos.row * 25 + y, width, height);
    }
    RgbColor pixel(CellPos pos, int x, int y) const
    {
        return picture.at(pos.column * 25 + x, pos.row * 25 + y);
    }

    // The order of these members matters: the loader is made from the folder and the renderer from
    // the loader, and members are constructed as declared.
    const std::string folder = KELVAR_BITMAP_DIR;
    SoftwareImageLoader loader{folder};
    BoardRenderer renderer{loader};
    std::unique_ptr<Board> board;
    UnwatchedBoard unwatched;
    RgbImage picture;
};

const std::vector<std::string> smallBoard = {
    "#     7\\-  12\\-",
    "-\\7  5      2",
    "-\\16 2      5",
};
constexpr CellPos firstDigit{1, 1};

TEST_F(SoftwareBoardDrawing, EveryPixelOfTheBoardIsDrawn)
{
    draw(smallBoard);
    ASSERT_EQ(picture.width, 75);
    ASSERT_EQ(picture.height, 75);
    EXPECT_FALSE(colorsOf(picture).contains(RgbColor{1, 2, 3}));
    EXPECT_EQ(pixel(CellPos{0, 0}, 0, 0), darkGrey);
    EXPECT_EQ(pixel(CellPos{0, 0}, 24, 24), lightGrey);
    // The edge lines take up pixel 0 and pixel 24 each way, which leaves 23 x 23 for the
    // background.
    EXPECT_EQ(inCell(CellPos{0, 0}, 1, 1, 23, 23).pixels, std::vector<RgbColor>(23 * 23, darkGreen));
}

TEST_F(SoftwareBoardDrawing, DigitCellsShowTheirStateColours)
{
    struct Case {
        const char* name;
        std::uint32_t flags;
        std::uint8_t value;
        RgbColor background;
        int strip;
        RgbColor ink;
    };
    // Active and locked together must look different from either alone, so the combination has a
    // strip and background of its own.
    const Case cases[] = {
        {"active: yellow on blue", CellActive, 5, blue, 1001, yellow},
        {"locked and active: black on light grey", CellActive | CellLocked, 5, lightGrey, 1003, black},
        {"plain: green on black", 0, 5, black, 1000, RgbColor{0, 255, 0}},
        {"locked: grey on black", CellLocked, 5, black, 1002, lightGrey},
    };
    draw(smallBoard);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board->setDigitCell(firstDigit, c.flags, 5, c.value);
        redraw(firstDigit);
        const RgbImage digit = inCell(firstDigit, 7, 3, 10, 19);
        EXPECT_EQ(digit.pixels, glyph(c.strip, 5, 10, 19).pixels);
        EXPECT_TRUE(colorsOf(digit).contains(c.ink));
        EXPECT_TRUE(colorsOf(digit).contains(c.background));
        // The digit covers x 7 to 16, so 3 and 20 lie on either side of it and show the cell's own
        // fill, not the strip's background.
        EXPECT_EQ(pixel(firstDigit, 3, 12), c.background);
        EXPECT_EQ(pixel(firstDigit, 20, 12), c.background);
        // The edge keeps its colour whatever the state.
        EXPECT_EQ(pixel(firstDigit, 0, 0), darkGrey);
    }
}

TEST_F(SoftwareBoardDrawing, EmptyCellIsItsPlainBackground)
{
    // The flags in each pair have the same unsigned type, which the braced list needs to deduce
    // one element type.
    for (const auto& [flags, background] : {std::pair{0u, black}, std::pair{std::uint32_t{CellActive}, blue},
                                            std::pair{std::uint32_t{CellActive | CellLocked}, lightGrey}}) {
        draw(smallBoard);
        board->setDigitCell(firstDigit, flags, 5, EmptyValue);
        redraw(firstDigit);
        // Compares the whole inside of the cell, so any leftover of a digit would fail.
        EXPECT_EQ(inCell(firstDigit, 1, 1, 23, 23).pixels, std::vector<RgbColor>(23 * 23, background));
    }
}

TEST_F(SoftwareBoardDrawing, OneDigitSumsAlignRightAcrossAndLeftDown)
{
    draw({
        "#    7\\-",
        "-\\7  3",
    });
    // One sum digit is 5 x 9. The across sum has places at x 12 and 18, the down sum at x 2 and 8;
    // a one-digit sum fills the outer place, 18 or 2, and leaves the other blank.
    const RgbImage blank(5, 9, darkGreen);
    const CellPos across{1, 0}, down{0, 1};
    EXPECT_EQ(inCell(across, 12, 2, 5, 9).pixels, blank.pixels);
    EXPECT_EQ(inCell(across, 18, 2, 5, 9).pixels, glyph(1004, 7, 5, 9).pixels);
    EXPECT_EQ(inCell(down, 2, 14, 5, 9).pixels, glyph(1004, 7, 5, 9).pixels);
    EXPECT_EQ(inCell(down, 8, 14, 5, 9).pixels, blank.pixels);
    EXPECT_EQ(colorsOf(inCell(down, 2, 14, 5, 9)), (ColorSet{white, darkGreen}));
    // No field across from (0, 1): its upper triangle is plain background.
    EXPECT_EQ(inCell(down, 12, 2, 11, 9).pixels, std::vector<RgbColor>(11 * 9, darkGreen));
}

TEST_F(SoftwareBoardDrawing, HorizontalErrorTurnsOnlyTheHorizontalSumRed)
{
    draw({
        "#      -\\-",
        "16\\12  #",
    });
    const CellPos clue{1, 0};
    // The same sums as in the picture, across 12 and down 16, now with only the across one marked
    // wrong.
    board->setClueCell(clue, HorzError, 12, 16);
    redraw(clue);
    EXPECT_EQ(pixel(clue, 22, 15), darkRed);   // above the diagonal
    EXPECT_EQ(pixel(clue, 14, 20), darkGreen); // below it
    EXPECT_EQ(pixel(clue, 15, 15), lightGrey); // on it
    // The wrong sum takes its digits 1 and 2 from strip 1005, while the down sum's 1 and 6 still
    // come from 1004.
    EXPECT_EQ(inCell(clue, 12, 2, 5, 9).pixels, glyph(1005, 1, 5, 9).pixels);
    EXPECT_EQ(inCell(clue, 18, 2, 5, 9).pixels, glyph(1005, 2, 5, 9).pixels);
    // 11 pixels span both digits and the gap between them, so the gap must have the triangle's
    // colour too.
    EXPECT_EQ(colorsOf(inCell(clue, 12, 2, 11, 9)), (ColorSet{yellow, darkRed}));
    EXPECT_EQ(inCell(clue, 2, 14, 5, 9).pixels, glyph(1004, 1, 5, 9).pixels);
    EXPECT_EQ(inCell(clue, 8, 14, 5, 9).pixels, glyph(1004, 6, 5, 9).pixels);
    EXPECT_EQ(colorsOf(inCell(clue, 2, 14, 11, 9)), (ColorSet{white, darkGreen}));
}

// Without bitmaps the renderer must leave the canvas untouched, backgrounds and edges included,
// rather than paint a partial board.
TEST_F(SoftwareBoardDrawing, MissingBitmapsDrawNothing)
{
    SoftwareImageLoader nowhere("no/such/folder");
    board = boardFromRows(smallBoard);
    SoftwareCanvas canvas(75, 75, RgbColor{1, 2, 3});
    BoardRenderer(nowhere).paint(*board, canvas, board->boardRect);
    EXPECT_EQ(colorsOf(canvas.image), (ColorSet{RgbColor{1, 2, 3}}));
}

} // namespace
} // namespace kelvar

namespace kelvar {
namespace {

// Marks 1, 5 and 9 stand top-left, in the middle and bottom-right, in the active cell's colours
// when it is active; a value hides them, and clearing it shows them again.
TEST_F(SoftwareBoardDrawing, MarksStandInThreeByThreeAndGiveWayToAValue)
{
    draw(smallBoard);
    // Mark n stands in column (n - 1) % 3 and row (n - 1) / 3 of 7-pixel squares that start at
    // offset 2. Mark 5 is in column 1, row 1, so at (9, 9); mark 9 is at (16, 16).
    board->setCellMarks(firstDigit, digitBit(1) | digitBit(5) | digitBit(9));
    board->refreshCell(firstDigit, unwatched);
    redraw(firstDigit);
    EXPECT_EQ(inCell(firstDigit, 2, 2, 7, 7).pixels, glyph(1012, 1, 7, 7).pixels);
    EXPECT_EQ(inCell(firstDigit, 9, 9, 7, 7).pixels, glyph(1012, 5, 7, 7).pixels);
    EXPECT_EQ(inCell(firstDigit, 16, 16, 7, 7).pixels, glyph(1012, 9, 7, 7).pixels);
    // Offset (9, 2) is the square of mark 2, which is not set.
    EXPECT_EQ(colorsOf(inCell(firstDigit, 9, 2, 7, 7)), ColorSet{black}) << "no mark 2";
    EXPECT_EQ(pixel(firstDigit, 0, 0), darkGrey);

    board->setCellFlags(firstDigit, CellActive);
    board->refreshCell(firstDigit, unwatched);
    redraw(firstDigit);
    EXPECT_EQ(inCell(firstDigit, 9, 9, 7, 7).pixels, glyph(1013, 5, 7, 7).pixels);
    EXPECT_EQ(colorsOf(inCell(firstDigit, 2, 2, 7, 7)), (ColorSet{blue, yellow}));

    // A copy, since redraw replaces picture; it is compared again once the value is gone.
    const RgbImage marked = picture;
    board->setDigitCell(firstDigit, CellActive, 5, 4);
    redraw(firstDigit);
    EXPECT_EQ(inCell(firstDigit, 7, 3, 10, 19).pixels, glyph(1001, 4, 10, 19).pixels);
    // Offset (3, 4) lies in the square of mark 1 but left of the digit, so a mark still drawn
    // beside the value could show here.
    EXPECT_EQ(pixel(firstDigit, 3, 4), blue) << "mark 1 hidden";
    // Value 10 draws as an empty cell. Setting a digit cell leaves its marks alone, so the earlier
    // picture must return exactly.
    board->setDigitCell(firstDigit, CellActive, 5, 10);
    redraw(firstDigit);
    EXPECT_EQ(picture.pixels, marked.pixels);
}

} // namespace
} // namespace kelvar

namespace kelvar {
namespace {

// The strips built into the programs compressed (beside the resources, taken from their files here)
// draw exactly what the bitmap files draw, at every set, and leave no pixel of the table undrawn; a
// highlighted plain cell takes the highlight's background and an active one keeps its blue; hatched,
// the wrong triangles show the lines and the right ones none.
class ZoomedSoftwareDrawing : public testing::TestWithParam<int> {};

TEST_P(ZoomedSoftwareDrawing, CompressedStripsDrawAsTheBitmapFilesDo)
{
    // This test does not use the fixture above, so it has to check for the folder itself.
    const std::string folder = KELVAR_BITMAP_DIR;
    if (folder.empty())
        GTEST_SKIP() << "no bitmap folder in this build";
    // Builds a renderer and a table for each call, so no drawing depends on an earlier one. The
    // table takes its cell size from the renderer, which keeps the board's rectangle and the
    // canvas in step with the zoom.
    const auto drawWith = [](ImageListLoader& loader, ErrorMarks marks = ErrorMarks::Coloured) {
        const BoardRenderer renderer(loader, GetParam(), FieldHighlight::Loaded, marks);
        const EveryLook look = everyLookAt(renderer.cellSize());
        SoftwareCanvas canvas(look.board->boardRect.right, look.board->boardRect.bottom, RgbColor{1, 2, 3});
        drawEveryLook(renderer, look, canvas);
        return canvas.image;
    };
    SoftwareImageLoader files(folder);
    // Resource bitmaps come from the folder in both drawings, so a difference can only come from
    // the built-in strips.
    SoftwareImageLoader compressed([resources = bitmapFolderSource(folder)](std::uint16_t number) {
        return isResourceBitmap(number) ? resources(number) : builtInBitmap(number);
    });
    const RgbImage fromFiles = drawWith(files);
    const RgbImage fromCompressed = drawWith(compressed);
    const CellLayout layout = cellLayoutOf(cellSetForZoom(GetParam()));
    ASSERT_EQ(fromFiles.width, 5 * layout.cellSize);
    ASSERT_EQ(fromFiles.height, 4 * layout.cellSize);
    EXPECT_FALSE(colorsOf(fromFiles).contains(RgbColor{1, 2, 3}));
    // Compared as a plain condition, so a failure does not print two whole pixel lists.
    EXPECT_TRUE(fromFiles.pixels == fromCompressed.pixels);
    // Past the border cell and the edge line: the first inner pixel of cell (1, 1) both across and
    // down.
    const int inside = layout.cellSize + layout.line;
    EXPECT_EQ(fromFiles.at(inside, inside), (RgbColor{56, 56, 80})) << "highlighted plain cell (1, 1)";
    EXPECT_EQ(fromFiles.at(inside + layout.cellSize, inside), blue) << "highlighted active cell (1, 2)";

    const RgbImage hatched = drawWith(files, ErrorMarks::Hatched);
    EXPECT_TRUE(hatched.pixels == drawWith(compressed, ErrorMarks::Hatched).pixels);
    const int size = layout.cellSize;
    for (std::int16_t row = 0; row < 4; ++row)
        for (std::int16_t column = 0; column < 5; ++column) {
            const CellPos pos{row, column};
            SCOPED_TRACE(testing::Message() << "cell (" << row << ", " << column << ")");
            // The cells to which everyLookAt gives error flags: across wrong, down wrong, and
            // both.
            const bool wrong = pos == CellPos{1, 0} || pos == CellPos{0, 1} || pos == CellPos{2, 3};
            const RgbImage before = region(fromFiles, column * size, row * size, size, size);
            const RgbImage after = region(hatched, column * size, row * size, size, size);
            // Works both ways: a wrong clue must change when hatched, and every other cell must
            // stay the same to the pixel.
            EXPECT_EQ(before.pixels != after.pixels, wrong);
        }
}

// Each value is a zoom that the test reads with GetParam; a further cell set is tested only once a
// zoom that selects it is listed here.
INSTANTIATE_TEST_SUITE_P(EverySet, ZoomedSoftwareDrawing, testing::Values(100, 150, 200, 300, 400));

} // namespace
} // namespace kelvar
