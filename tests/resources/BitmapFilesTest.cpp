// Reads the generated bitmaps and icon back and checks sizes, colours and where the ink lies.
#include "platform/CellArt.h"
#include "platform/software/BmpReader.h"
#include "tools/bitmaps/Palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace kelvar {
namespace {

using namespace palette;

std::string bitmapPath(int number)
{
    return std::string(KELVAR_BITMAP_DIR) + "/bitmap" + std::to_string(number) + ".bmp";
}

// A failed read is reported with the path and the reader's message but does not end the test,
// since ADD_FAILURE is not fatal. The caller then gets a default RgbImage, so it should assert the
// size it expects before it reads pixels.
RgbImage readBitmap(int number)
{
    std::string error;
    const auto image = readBmpFile(bitmapPath(number), &error);
    if (!image)
        ADD_FAILURE() << bitmapPath(number) << ": " << error;
    return image.value_or(RgbImage{});
}

// The colour a shade lies on, when it lies between background and ink on every channel.
bool isBlendOf(RgbColor c, RgbColor background, RgbColor ink)
{
    // Accepts the two ends in either order, because the ink can be darker or lighter than the
    // background. With background 200 and ink 0, a value of 90 fails the first half and passes the
    // second. The ends count as between, so pure ink and pure background are blends too.
    const auto between = [](int v, int a, int b) { return (v >= a && v <= b) || (v >= b && v <= a); };
    return between(c.red, background.red, ink.red) && between(c.green, background.green, ink.green) &&
           between(c.blue, background.blue, ink.blue);
}

// One strip's expected look. The ink rows are counted from the top of the glyph and both ends are
// included: 3 to 16 is 14 rows of a 19-row glyph.
struct StripCase {
    int number;
    RgbColor ink;
    RgbColor background;
    int glyphWidth;
    int glyphHeight;
    int firstInkRow;
    int lastInkRow;
    // When set, a pixel that is not background must be exactly the ink colour; otherwise blends of
    // the two are accepted and at least one has to occur in the strip.
    bool twoColours;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter, so it has to
// stay in the namespace of StripCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const StripCase& c, std::ostream* os)
{
    *os << "bitmap " << c.number;
}

class DigitStrip : public testing::TestWithParam<StripCase> {};

TEST_P(DigitStrip, HoldsElevenGlyphsOfInkOnBackgroundWithinTheInkRows)
{
    const StripCase& c = GetParam();
    const RgbImage strip = readBitmap(c.number);
    // Glyphs 0 to 9 are the digits and glyph 10 is a blank, so a strip of 10-pixel glyphs is 110
    // wide. The sizes are asserted because the loops below index pixels from the case's figures,
    // not from the image's.
    ASSERT_EQ(strip.width, 11 * c.glyphWidth);
    ASSERT_EQ(strip.height, c.glyphHeight);

    // Filled across all the digits, in coordinates within one glyph. A single digit may leave rows
    // or columns empty, as long as the ten together reach each of them.
    std::set<int> inkedRows, inkedColumns;
    bool shaded = false;
    for (int glyph = 0; glyph < 11; ++glyph) {
        bool fullInk = false;
        for (int y = 0; y < c.glyphHeight; ++y)
            for (int x = 0; x < c.glyphWidth; ++x) {
                const RgbColor pixel = strip.at(glyph * c.glyphWidth + x, y);
                // Background pixels are passed over before the trace and the checks, so what
                // follows sees ink and shades alone, and a blank glyph that really is blank never
                // gets that far.
                if (pixel == c.background)
                    continue;
                SCOPED_TRACE(testing::Message() << "glyph " << glyph << " at " << x << "," << y);
                EXPECT_NE(glyph, 10) << "the blank glyph has ink";
                EXPECT_GE(y, c.firstInkRow);
                EXPECT_LE(y, c.lastInkRow);
                if (c.twoColours) {
                    EXPECT_EQ(pixel, c.ink);
                } else {
                    EXPECT_TRUE(isBlendOf(pixel, c.background, c.ink));
                }
                // Kept per glyph, unlike the flag for shades, which covers the whole strip: each
                // digit must reach the pure ink colour somewhere, so one drawn in pale shades
                // alone fails.
                fullInk = fullInk || pixel == c.ink;
                shaded = shaded || pixel != c.ink;
                inkedRows.insert(y);
                inkedColumns.insert(x);
            }
        if (glyph < 10) {
            EXPECT_TRUE(fullInk) << "digit " << glyph << " has no full ink";
        }
    }
    // Together the digits use every ink row and the full glyph width.
    EXPECT_EQ(inkedRows.size(), static_cast<std::size_t>(c.lastInkRow - c.firstInkRow + 1));
    // The columns come from a loop over 0 to glyphWidth - 1, so a set of that size can only mean
    // that each column was used.
    EXPECT_EQ(inkedColumns.size(), static_cast<std::size_t>(c.glyphWidth));
    // Comparing for equality tests both ways: a two-colour strip fails on one shaded pixel, and a
    // shaded strip fails if it has none.
    EXPECT_EQ(shaded, !c.twoColours) << "large glyphs shade their edges, small ones do not";
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, DigitStrip,
                         testing::Values(StripCase{1000, brightGreen, black, 10, 19, 3, 16, false},
                                         StripCase{1001, yellow, blue, 10, 19, 3, 16, false},
                                         StripCase{1002, lightGrey, black, 10, 19, 3, 16, false},
                                         StripCase{1003, black, lightGrey, 10, 19, 3, 16, false},
                                         StripCase{1004, white, darkGreen, 5, 9, 1, 7, true},
                                         StripCase{1005, yellow, darkRed, 5, 9, 1, 7, true},
                                         StripCase{1007, red, black, 10, 19, 3, 16, false},
                                         StripCase{1008, red, blue, 10, 19, 3, 16, false},
                                         StripCase{1009, red, black, 10, 19, 3, 16, false},
                                         StripCase{1010, red, lightGrey, 10, 19, 3, 16, false}));

// The pencil marks: nine of them share a cell, so each glyph keeps its ink to a 3 x 5 box in the
// middle of its 7 x 7 image, in two colours, the same shape on both backgrounds.
TEST(MarkStrips, HoldTwoColourDigitsInsideTheirMiddleBoxOnBothBackgrounds)
{
    const RgbImage plain = readBitmap(1012);
    const RgbImage active = readBitmap(1013);
    for (const RgbImage* strip : {&plain, &active}) {
        // Eleven glyphs of 7 pixels, the last one blank, as in the larger digit strips.
        ASSERT_EQ(strip->width, 77);
        ASSERT_EQ(strip->height, 7);
    }
    for (int glyph = 0; glyph <= 10; ++glyph) {
        int ink = 0;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                const RgbColor p = plain.at(glyph * 7 + x, y);
                const RgbColor a = active.at(glyph * 7 + x, y);
                EXPECT_TRUE(p == black || p == brightGreen);
                EXPECT_TRUE(a == blue || a == yellow);
                // Compares two truth values, so ink missing from either strip at a pixel is
                // caught. The colours themselves are settled by the two checks before it.
                EXPECT_EQ(p == brightGreen, a == yellow) << "glyph " << glyph << " at " << x << "," << y;
                if (p == brightGreen) {
                    ++ink;
                    EXPECT_TRUE(x >= 2 && x <= 4 && y >= 1 && y <= 5) << "glyph " << glyph;
                }
            }
        // Each digit needs at least one ink pixel and the blank glyph must have none; one
        // comparison covers both.
        EXPECT_EQ(ink > 0, glyph < 10) << "glyph " << glyph;
    }
}

TEST(DigitStrips, ShareOneShapeForEveryDigitAcrossColourings)
{
    // Same ink weight at the same pixel in every strip: compare which pixels are background.
    const RgbImage plain = readBitmap(1000);
    // 1009 is left out of the list because it is compared with 1007 in full after the loop.
    for (const int number : {1001, 1002, 1003, 1007, 1008, 1010}) {
        const RgbImage other = readBitmap(number);
        ASSERT_EQ(other.width, plain.width);
        ASSERT_EQ(other.height, plain.height);
        // The top right pixel belongs to the blank glyph at the end of the strip, so it gives the
        // background without naming a colour for each strip. For 1000 that is the pixel at 109, 0.
        const RgbColor plainBackground = plain.at(plain.width - 1, 0);
        const RgbColor otherBackground = other.at(other.width - 1, 0);
        // What is compared is the pattern of background and other pixels, not the strength of the
        // shades. The assertion ends the test at the first difference, which keeps a shifted glyph
        // from reporting hundreds of pixels.
        for (int y = 0; y < plain.height; ++y)
            for (int x = 0; x < plain.width; ++x)
                ASSERT_EQ(plain.at(x, y) == plainBackground, other.at(x, y) == otherBackground)
                    << "bitmap " << number << " at " << x << "," << y;
    }
    // These two strips have the same ink and background, so their pixels must be equal outright,
    // shades included.
    EXPECT_EQ(readBitmap(1009).pixels, readBitmap(1007).pixels);
}

// Inside colours of a clue background on, above (x > y) and below the diagonal.
struct CellCase {
    // Position of the cell in the strip, counted from 0 at the left; its first column is this
    // times 25.
    int image;
    RgbColor diagonal;
    RgbColor above;
    RgbColor below;
};

TEST(CellBackgrounds, HaveSunkenFramesAndTheTabledInsides)
{
    const RgbImage cells = readBitmap(1006);
    ASSERT_EQ(cells.width, 13 * 25);
    ASSERT_EQ(cells.height, 25);
    // The list covers all 13 images of the strip. Plain cells repeat one colour three times;
    // images 8 to 11 are the clue cells, with a light diagonal and the four pairings of green and
    // red halves.
    const std::vector<CellCase> cases{{0, black, black, black},
                                      {1, blue, blue, blue},
                                      {2, black, black, black},
                                      {3, lightGrey, lightGrey, lightGrey},
                                      {4, black, black, black},
                                      {5, blue, blue, blue},
                                      {6, black, black, black},
                                      {7, lightGrey, lightGrey, lightGrey},
                                      {8, lightGrey, darkGreen, darkGreen},
                                      {9, lightGrey, darkRed, darkGreen},
                                      {10, lightGrey, darkGreen, darkRed},
                                      {11, lightGrey, darkRed, darkRed},
                                      {12, darkGreen, darkGreen, darkGreen}};
    for (const CellCase& c : cases) {
        const int left = c.image * 25;
        for (int i = 0; i < 25; ++i) {
            SCOPED_TRACE(testing::Message() << "image " << c.image << " edge pixel " << i);
            // The dark top row and left column are checked over their full length, so they own the
            // top right and bottom left corners. The light edges therefore start at 1, and the
            // right one stops at 23 because the bottom row already covers the pixel at 24, 24.
            EXPECT_EQ(cells.at(left + i, 0), darkGrey);
            EXPECT_EQ(cells.at(left, i), darkGrey);
            if (i >= 1) {
                EXPECT_EQ(cells.at(left + i, 24), lightGrey);
            }
            if (i >= 1 && i <= 23) {
                EXPECT_EQ(cells.at(left + 24, i), lightGrey);
            }
        }
        for (int y = 1; y <= 23; ++y)
            for (int x = 1; x <= 23; ++x) {
                // The row number grows downwards, so x > y is the upper right half. In image 9 the
                // pixel at 5, 2 is dark red and the one at 2, 5 is dark green.
                const RgbColor expected = x == y ? c.diagonal : x > y ? c.above : c.below;
                ASSERT_EQ(cells.at(left + x, y), expected) << "image " << c.image << " at " << x << "," << y;
            }
    }
}

// The help's backgrounds: the four digit-cell backgrounds with a mark that keeps clear of the places
// the digit and the pencil marks are drawn on, a hint's rings told apart by shape, the check's cue
// a triangle in the top-right corner.
TEST(HelpBackgrounds, MarkThePlainBackgroundsOutsideTheDigitsAndTheMarksPlaces)
{
    // The plain cells serve as the reference: wherever a help strip has no mark, it must repeat
    // the pixel of the same image in 1006. The four images of each help strip match the first four
    // there.
    const RgbImage plain = readBitmap(1006);
    const RgbImage proof = readBitmap(1020);
    const RgbImage decided = readBitmap(1021);
    const RgbImage cue = readBitmap(1022);
    for (const RgbImage* strip : {&proof, &decided, &cue}) {
        ASSERT_EQ(strip->width, 4 * 25);
        ASSERT_EQ(strip->height, 25);
    }
    // Leaves a ring two pixels wide around the cell, at 0, 1, 23 and 24 on either axis. The rings
    // of the two hint strips have to fit in it.
    const auto inMarksPlace = [](int x, int y) { return x >= 2 && x <= 22 && y >= 2 && y <= 22; };
    // Ten columns by 19 rows, the size of the large digit glyphs.
    const auto inDigitsPlace = [](int x, int y) { return x >= 7 && x <= 16 && y >= 3 && y <= 21; };
    bool shapesDiffer = false;
    for (int image = 0; image < 4; ++image)
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 25; ++x) {
                SCOPED_TRACE(testing::Message() << "image " << image << " at " << x << "," << y);
                const RgbColor under = plain.at(image * 25 + x, y);
                const RgbColor p = proof.at(image * 25 + x, y);
                const RgbColor d = decided.at(image * 25 + x, y);
                const RgbColor c = cue.at(image * 25 + x, y);
                if (inMarksPlace(x, y)) {
                    EXPECT_EQ(p, under);
                    EXPECT_EQ(d, under);
                } else {
                    // This ring is solid, while the other may let the background through. One such
                    // gap anywhere is enough to count the two shapes as different, so that they
                    // can be told apart without their colours.
                    EXPECT_EQ(d, cyan);
                    EXPECT_TRUE(p == orange || p == under);
                    shapesDiffer = shapesDiffer || p == under;
                }
                // Columns 17 to 24 and rows 0 to 7. The corner starts just right of the digit's
                // last column, 16, so a cue inside it cannot touch the digit.
                const bool corner = x >= 17 && y <= 7;
                if (inDigitsPlace(x, y) || !corner)
                    EXPECT_EQ(c, under);
                else
                    EXPECT_TRUE(c == red || c == white || c == under);
            }
    EXPECT_TRUE(shapesDiffer);
    // The loop also accepts an untouched corner, so these two pixels make sure that the cue is
    // there, with both of its colours.
    EXPECT_EQ(cue.at(23, 1), red);
    EXPECT_EQ(cue.at(17, 1), white);
}

// The hatched error marks at every set: the wrong clues' backgrounds and the wrong sums' digits as
// the coloured ones, but for lines across a wrong triangle's dark red, a line wide and four lines
// apart, which run on behind each digit place as over the triangle and keep a line clear of ink.
class HatchedErrorMarks : public testing::TestWithParam<CellSet> {};

TEST_P(HatchedErrorMarks, AreTheColouredOnesWithLinesAcrossTheWrongTriangles)
{
    const CellSet& set = GetParam();
    const CellLayout layout = cellLayoutOf(set);
    const int size = layout.cellSize;
    const int period = scaledFigure(4, size);
    // Pixels with the same x + y form a slope from lower left to upper right, so the lines cross
    // the cell's own diagonal. With a period of 4 and a line of 1, the pixels 4, 0 and 3, 1 and 0,
    // 4 are on one line.
    const auto onLine = [&](int x, int y) { return (x + y) % period < layout.line; };
    // A set's strips have the numbers used at 100 percent plus the set's shift.
    const RgbImage plain = readBitmap(set.bitmapShift + 1006);
    const RgbImage hatched = readBitmap(set.bitmapShift + 1030);
    ASSERT_EQ(hatched.width, 3 * size);
    ASSERT_EQ(hatched.height, size);
    for (int image = 0; image < 3; ++image) {
        int lines = 0;
        int red = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The hatched strip holds three images, the counterparts of cells 9 to 11: red
                // above the diagonal, red below it, and red on both sides.
                const RgbColor under = plain.at((9 + image) * size + x, y);
                const RgbColor pixel = hatched.at(image * size + x, y);
                // A line replaces dark red and nothing else, so the frame, the diagonal and a
                // green half must come through unchanged.
                ASSERT_EQ(pixel, under == darkRed && onLine(x, y) ? lightGrey : under)
                    << "image " << image << " at " << x << "," << y;
                // The pixel under the line has to be dark red, or the light grey of the frame and
                // the diagonal would be counted as hatching.
                lines += pixel == lightGrey && under == darkRed ? 1 : 0;
                red += under == darkRed ? 1 : 0;
            }
        // Guards against lines too sparse to notice. At 25 pixels one triangle has 23 * 22 / 2 =
        // 253 red pixels, so 43 on lines pass (258 > 253) and 42 do not (252).
        EXPECT_GT(lines * 6, red) << "image " << image << ": the lines cover a sixth of the triangle";
    }

    const RgbImage sums = readBitmap(set.bitmapShift + 1005);
    // Each digit place has a strip of its own because the lines continue those of the cell: where
    // they cross a glyph depends on where that glyph is drawn, so one strip could not fit all four
    // places.
    const struct {
        int number, x, y;
    } places[] = {{1031, layout.horzTensX, layout.horzY},
                  {1032, layout.horzOnesX, layout.horzY},
                  {1033, layout.vertTensX, layout.vertY},
                  {1034, layout.vertOnesX, layout.vertY}};
    const int width = layout.sum.width;
    const int height = layout.sum.height;
    for (const auto& place : places) {
        SCOPED_TRACE(place.number);
        const RgbImage strip = readBitmap(set.bitmapShift + place.number);
        ASSERT_EQ(strip.width, sums.width);
        ASSERT_EQ(strip.height, sums.height);
        for (int glyph = 0; glyph < 11; ++glyph) {
            // True if there is ink within a line's width of the pixel, diagonally too: a 3 x 3
            // square for a line of 1, 9 x 9 for a line of 4. Anything not dark red counts as ink.
            // The search is clipped to the glyph, so the neighbour in the strip has no influence.
            const auto inkNear = [&](int x, int y) {
                for (int dy = -layout.line; dy <= layout.line; ++dy)
                    for (int dx = -layout.line; dx <= layout.line; ++dx)
                        if (x + dx >= 0 && y + dy >= 0 && x + dx < width && y + dy < height &&
                            sums.at(glyph * width + x + dx, y + dy) != darkRed)
                            return true;
                return false;
            };
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const RgbColor coloured = sums.at(glyph * width + x, y);
                    // The glyph's own coordinates are moved to its place in the cell before the
                    // line test, which is what makes the lines meet those of the background
                    // without a step.
                    const bool line = !inkNear(x, y) && onLine(place.x + x, place.y + y);
                    ASSERT_EQ(strip.at(glyph * width + x, y), line ? lightGrey : coloured)
                        << "glyph " << glyph << " at " << x << "," << y;
                }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySet, HatchedErrorMarks, testing::ValuesIn(cellSets),
                         [](const testing::TestParamInfo<CellSet>& param) {
                             // GoogleTest allows letters, digits and underscores in these names
                             // and wants them unique, so the percentages of the sets have to
                             // differ.
                             return "Percent" + std::to_string(param.param.percent);
                         });

// The left end of the banner and the icon show the same cell: black, green mark, light frame.
void expectCellPicture(const RgbImage& image, int size)
{
    bool mark = false;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const RgbColor pixel = image.at(x, y);
            // The outermost pixels are the frame, one pixel wide at any size. A failed assertion
            // here leaves this helper but not the test that called it, so the caller goes on with
            // its own checks.
            if (x == 0 || y == 0 || x == size - 1 || y == size - 1) {
                ASSERT_EQ(pixel, lightGrey) << x << "," << y;
            } else if (pixel == brightGreen) {
                // One green pixel is enough; the shape of the mark is not tested here.
                mark = true;
            } else {
                ASSERT_EQ(pixel, black) << x << "," << y;
            }
        }
    EXPECT_TRUE(mark) << "no question mark";
}

TEST(AboutBanner, ShowsTheCellAtItsLeftAndDarkLettersOnWhite)
{
    const RgbImage banner = readBitmap(1011);
    ASSERT_EQ(banner.width, 139);
    ASSERT_EQ(banner.height, 32);
    // The helper looks at the 32 x 32 pixels from the top left, so the wider banner can be passed
    // as it is.
    expectCellPicture(banner, 32);
    int blackPixels = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 139; ++x) {
            const RgbColor pixel = banner.at(x, y);
            // Equal channels allow any grey, so the letters may have smooth edges but no tint.
            ASSERT_TRUE(pixel.red == pixel.green && pixel.green == pixel.blue) << x << "," << y;
            blackPixels += pixel == black;
        }
    // The two right-hand corners show that the letters stand on white, which the grey test alone
    // would not.
    EXPECT_EQ(banner.at(138, 0), white);
    EXPECT_EQ(banner.at(138, 31), white);
    EXPECT_GT(blackPixels, 400) << "the name should be in large bold letters";
}

// Opened as binary so that no platform translates line ends inside the data. A file that cannot be
// opened gives an empty vector and no failure of its own; the caller's checks have to notice.
std::vector<std::uint8_t> readBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number of up to four bytes, starting from its last byte: 34 12 in hex
// gives first 12, then 1234. The checked access throws past the end, so a truncated file fails the
// test instead of reading stray memory.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | b.at(at + static_cast<std::size_t>(i));
    return v;
}

// Decodes one uncompressed 4-bit icon image whose header starts at `at`.
RgbImage decodeIconImage(const std::vector<std::uint8_t>& b, std::size_t at)
{
    const int width = static_cast<int>(le(b, at + 4, 4));
    const int height = static_cast<int>(le(b, at + 8, 4)) / 2; // colour rows plus mask rows
    EXPECT_EQ(le(b, at + 14, 2), 4u);
    // The header begins with its own length, so the palette is found by adding that rather than a
    // fixed size.
    const std::size_t palette = at + le(b, at, 4);
    // Sixteen palette entries of four bytes each stand between the header and the pixels.
    const std::size_t pixels = palette + 16 * 4;
    // Rows are padded to whole groups of 32 bits: 32 pixels take 128 bits or 16 bytes, 16 pixels
    // take 64 bits or 8 bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) * 4 + 31) / 32 * 4;
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are stored from the bottom up, hence the reversed y, and each byte holds two
            // pixels.
            const std::uint8_t packed = b.at(pixels + stride * static_cast<std::size_t>(height - 1 - y) +
                                             static_cast<std::size_t>(x / 2));
            // The left pixel of a pair, with even x, is in the upper four bits and the right one
            // in the lower four.
            const std::size_t entry =
                palette + 4 * static_cast<std::size_t>(x % 2 ? packed & 15 : packed >> 4);
            // Palette entries are stored as blue, green, red and a spare byte, so the order is
            // turned round here.
            image.at(x, y) = RgbColor{b.at(entry + 2), b.at(entry + 1), b.at(entry)};
        }
    return image;
}

TEST(Icon, HoldsA32AndA16PixelSixteenColourPictureOfTheCell)
{
    const std::vector<std::uint8_t> icon = readBytes(std::string(KELVAR_BITMAP_DIR) + "/kelvar.ico");
    // Six bytes of file header and two directory entries of 16. It is asserted because the entry
    // bytes below are read without a bounds check.
    ASSERT_GE(icon.size(), 6u + 2 * 16u);
    EXPECT_EQ(le(icon, 0, 2), 0u);
    EXPECT_EQ(le(icon, 2, 2), 1u);
    ASSERT_EQ(le(icon, 4, 2), 2u);
    const RgbImage banner = readBitmap(1011);
    const int sizes[] = {32, 16};
    for (int i = 0; i < 2; ++i) {
        // The entries begin at bytes 6 and 22, with the larger picture first.
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        SCOPED_TRACE(testing::Message() << "icon image " << sizes[i]);
        EXPECT_EQ(icon[entry], sizes[i]);
        EXPECT_EQ(icon[entry + 1], sizes[i]);
        EXPECT_EQ(icon[entry + 2], 16);
        EXPECT_EQ(le(icon, entry + 6, 2), 4u);
        // Bytes 12 to 15 of an entry give the position of its image from the start of the file.
        const RgbImage picture = decodeIconImage(icon, le(icon, entry + 12, 4));
        ASSERT_EQ(picture.width, sizes[i]);
        ASSERT_EQ(picture.height, sizes[i]);
        expectCellPicture(picture, sizes[i]);
        // The banner shows the cell at 32 pixels, so the smaller picture has nothing to be
        // compared with.
        if (sizes[i] != 32)
            continue;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(picture.at(x, y), banner.at(x, y))
                    << "differs from the banner at " << x << "," << y;
    }
}

// Each theme icon is a picture of the art enlarged by a whole factor: every pixel a square.
TEST(ThemeIcons, AreThePixelArtEnlargedByWholeFactors)
{
    struct Size {
        int size;
        int artSize;
    };
    // The factors are 1, 1, 3, 2, 4 and 8. 48 is built from the 16-pixel art because 32 does not
    // divide it. The first two are their own art, so for them the size and the cell picture are
    // the real tests.
    for (const Size s :
         {Size{16, 16}, Size{32, 32}, Size{48, 16}, Size{64, 32}, Size{128, 32}, Size{256, 32}}) {
        SCOPED_TRACE(testing::Message() << s.size << " pixels");
        const std::string folder = KELVAR_BITMAP_DIR;
        std::string error;
        const auto icon = readBmpFile(folder + "/icon" + std::to_string(s.size) + ".bmp", &error);
        const auto art = readBmpFile(folder + "/icon" + std::to_string(s.artSize) + ".bmp", &error);
        ASSERT_TRUE(icon && art) << error;
        ASSERT_EQ(icon->width, s.size);
        ASSERT_EQ(icon->height, s.size);
        const int factor = s.size / s.artSize;
        // Integer division maps each square of factor x factor pixels to one art pixel: at 48,
        // columns 6 to 8 all give art column 2.
        for (int y = 0; y < s.size; ++y)
            for (int x = 0; x < s.size; ++x)
                ASSERT_EQ(icon->at(x, y), art->at(x / factor, y / factor)) << x << "," << y;
        expectCellPicture(*art, s.artSize);
    }
}

// The scalable icon is the 32-pixel picture, one square of its colour per pixel.
TEST(ScalableIcon, HoldsOneSquarePerPixelOfTheIcon)
{
    const std::vector<std::uint8_t> bytes = readBytes(std::string(KELVAR_BITMAP_DIR) + "/icon.svg");
    const std::string svg(bytes.begin(), bytes.end());
    std::string error;
    const auto art = readBmpFile(std::string(KELVAR_BITMAP_DIR) + "/icon32.bmp", &error);
    ASSERT_TRUE(art) << error;
    // With this view box one unit of the drawing is one pixel of the art, which the 1 x 1 squares
    // below rely on.
    EXPECT_NE(svg.find("viewBox=\"0 0 32 32\""), std::string::npos);
    RgbImage drawn(32, 32);
    std::vector<bool> covered(32 * 32, false);
    // Matches one exact spelling: this order of attributes, single spaces and lower-case hex. A
    // change in how the icon is written has to be repeated here, or the squares go uncounted.
    const std::regex square(R"re(<rect x="(\d+)" y="(\d+)" width="1" height="1" fill="#([0-9a-f]{6})"/>)re");
    int squares = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), square); it != std::sregex_iterator(); ++it) {
        const int x = std::stoi((*it)[1]), y = std::stoi((*it)[2]);
        // The coordinates come from the file, so they are checked before they are used as an
        // index.
        ASSERT_TRUE(drawn.contains(x, y)) << x << "," << y;
        const unsigned long rgb = std::stoul((*it)[3], nullptr, 16);
        // The casts keep the low byte of each shifted value: 1a2b3c gives 1a, then 2b out of 1a2b,
        // then 3c.
        drawn.at(x, y) = RgbColor{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                  static_cast<std::uint8_t>(rgb)};
        covered[static_cast<std::size_t>(y) * 32 + static_cast<std::size_t>(x)] = true;
        ++squares;
    }
    // Together with the next check this means exactly one square per pixel. The count alone would
    // accept a doubled square beside a gap, and the coverage alone would accept extra squares.
    EXPECT_EQ(squares, 32 * 32);
    EXPECT_EQ(std::count(covered.begin(), covered.end(), false), 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(drawn.at(x, y), art->at(x, y)) << x << "," << y;
}

} // namespace
} // namespace kelvar
