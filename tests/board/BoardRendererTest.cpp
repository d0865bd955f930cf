// Image choice and painting, seen through a recording drawing target.
#include "BoardTestSupport.h"

#include "board/BoardRenderer.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Bitmap number of the cell backgrounds at 100 %. The cases below pick its images by index: 0 to 3
// for a digit cell's state, 8 to 11 for a clue by its error marks, and 12 for a block.
constexpr std::uint16_t Cells = 1006;

// Draws one cell through a loader, renderer and target made for this call, so the returned calls
// belong to that cell alone. In an expected DrawCall the four numbers are the bitmap, the image
// index within its strip, then x and y. The calls are returned by value because the target ends
// with the function.
std::vector<DrawCall> drawn(const Board& board, const BoardCell& cell)
{
    RecordingImageLoader loader;
    const BoardRenderer renderer(loader);
    RecordingTarget target;
    renderer.drawCell(board, target, cell);
    return target.calls;
}

// The renderer loads its strips while it is constructed, and the recorded order is compared
// position by position. The numbers do not simply ascend: 1007 and 1008 come before 1002. Moving,
// adding or dropping a load therefore fails here even when the strip itself has the right size.
TEST(BoardRenderer, LoadsItsImageListsInFieldOrder)
{
    RecordingImageLoader loader;
    const BoardRenderer renderer(loader);
    const std::uint16_t expected[] = {1000, 1001, 1007, 1008, 1002, 1003, 1009, 1010,
                                      1004, 1005, 1006, 1012, 1013, 1020, 1021, 1022};
    // This check has to be fatal: the loop runs over the recorded loads and would read past the
    // end of expected if there were more of them.
    ASSERT_EQ(loader.loads.size(), std::size(expected));
    for (std::size_t i = 0; i < loader.loads.size(); ++i) {
        const RecordingImageList& load = loader.loads[i];
        EXPECT_EQ(load.bitmapNumber, expected[i]);
        const bool help = load.bitmapNumber >= 1020; // one background per digit-cell state
        // The per-state backgrounds share the 25 by 25 size of 1006, so they count as cells too.
        // That is why the image count below must ask for help first: 1020 holds 4 images, 1006
        // holds 13.
        const bool cells = load.bitmapNumber == 1006 || help;
        const bool sums = load.bitmapNumber == 1004 || load.bitmapNumber == 1005;
        const bool marks = load.bitmapNumber == 1012 || load.bitmapNumber == 1013;
        // A number in none of the groups is a digit strip, 10 by 19 with 11 images: the ten digits
        // and the blank glyph at index 10.
        EXPECT_EQ(load.imageWidth, cells ? 25 : sums ? 5 : marks ? 7 : 10);
        EXPECT_EQ(load.imageHeight, cells ? 25 : sums ? 9 : marks ? 7 : 19);
        EXPECT_EQ(load.imageCount, help ? 4 : cells ? 13 : 11);
    }
}

// The two lowest flag bits select both the background image and the digit strip: bit 1 is the
// active cell, bit 2 the locked one, and 3 is both. State 2 gives image 2 of the cell strip and
// digits from 1002.
TEST(ChooseDigitImages, EachStatePicksItsBackgroundAndStrip)
{
    const std::uint16_t strips[4] = {1000, 1001, 1002, 1003};
    Board board;
    board.setRowCount(2);
    board.setColumnCount(2);
    for (std::uint32_t state = 0; state < 4; ++state) {
        SCOPED_TRACE(state);
        // The extra 0x300 sets the bits that mark wrong sums on a clue, which must not disturb a
        // digit cell. The value 5 is drawn, not the answer 4. The cell starts at (25, 25) and its
        // digit sits 7 right and 3 down, at (32, 28).
        board.setDigitCell(CellPos{1, 1}, state | 0x300, 4, 5); // other bits do not count
        EXPECT_EQ(
            drawn(board, board.getCell(CellPos{1, 1})),
            (std::vector<DrawCall>{{Cells, static_cast<int>(state), 25, 25}, {strips[state], 5, 32, 28}}));
    }
}

TEST(ChooseDigitImages, EmptyCellShowsTheBlankGlyph)
{
    Board board;
    board.setRowCount(1);
    board.setColumnCount(1);
    // An empty cell without pencil marks still makes a glyph call, with index 10 from the strip of
    // its state. The answer 4 must not appear in the output.
    board.setDigitCell(CellPos{0, 0}, CellActive, 4, EmptyValue);
    EXPECT_EQ(drawn(board, board.getCell(CellPos{0, 0})),
              (std::vector<DrawCall>{{Cells, 1, 0, 0}, {1001, 10, 7, 3}}));
}

TEST(ChooseClueImages, SumsAreAlignedAndColouredByTheirMarks)
{
    struct Case {
        const char* name;
        std::uint32_t flags;
        std::uint8_t horzSum, vertSum;
        std::vector<DrawCall> calls;
    };
    // The row sum stands at the top right and is right-aligned: 7 draws the blank at x 12 and the
    // digit at x 18. The column sum stands at the bottom left and is left-aligned: 7 draws the
    // digit at x 2 and the blank at x 8. A sum of 100 or 200 draws neither glyph. The background
    // is 8, plus 1 for a wrong row and 2 for a wrong column.
    const Case cases[] = {
        {"one-digit sums",
         0,
         7,
         7,
         {{Cells, 8, 0, 0}, {1004, 10, 12, 2}, {1004, 7, 18, 2}, {1004, 7, 2, 14}, {1004, 10, 8, 14}}},
        {"two-digit sums",
         0,
         10,
         45,
         {{Cells, 8, 0, 0}, {1004, 1, 12, 2}, {1004, 0, 18, 2}, {1004, 4, 2, 14}, {1004, 5, 8, 14}}},
        {"no horizontal field", 0, 200, 16, {{Cells, 8, 0, 0}, {1004, 1, 2, 14}, {1004, 6, 8, 14}}},
        {"no vertical field, sum 100", 0, 23, 100, {{Cells, 8, 0, 0}, {1004, 2, 12, 2}, {1004, 3, 18, 2}}},
        {"horizontal error",
         HorzError,
         7,
         16,
         {{Cells, 9, 0, 0}, {1005, 10, 12, 2}, {1005, 7, 18, 2}, {1004, 1, 2, 14}, {1004, 6, 8, 14}}},
        {"vertical error",
         VertError,
         7,
         16,
         {{Cells, 10, 0, 0}, {1004, 10, 12, 2}, {1004, 7, 18, 2}, {1005, 1, 2, 14}, {1005, 6, 8, 14}}},
        {"both errors",
         HorzError | VertError,
         7,
         16,
         {{Cells, 11, 0, 0}, {1005, 10, 12, 2}, {1005, 7, 18, 2}, {1005, 1, 2, 14}, {1005, 6, 8, 14}}},
    };
    Board board;
    board.setRowCount(1);
    board.setColumnCount(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The one cell is overwritten for each case, flags and both sums together, so no mark
        // carries over from the case before.
        board.setClueCell(CellPos{0, 0}, c.flags, c.horzSum, c.vertSum);
        EXPECT_EQ(drawn(board, board.getCell(CellPos{0, 0})), c.calls);
    }
}

TEST(DrawCell, BlockCellIsImageTwelveAndOtherKindsNothing)
{
    Board board;
    board.setRowCount(2);
    board.setColumnCount(2);
    // The board is moved off the origin to show that places are relative to boardRect: cell (1, 0)
    // lands at x 3 and y 4 + 25 = 29.
    board.boardRect = Rect{3, 4, 53, 54};
    // The cell was not set after the board was sized, so this also shows that new cells start out
    // as blocks.
    EXPECT_EQ(drawn(board, board.getCell(CellPos{1, 0})), (std::vector<DrawCall>{{Cells, 12, 3, 29}}));
    BoardCell odd = board.getCell(CellPos{1, 0});
    // Only the local copy gets the unknown kind; the board keeps its block. An unknown kind must
    // draw no background either.
    odd.kind = 7;
    EXPECT_TRUE(drawn(board, odd).empty());
}

// The cells the renderer paints, as (row, column) in drawing order.
std::vector<CellPos> paintedCells(const Board& board, const Rect& update)
{
    RecordingImageLoader loader;
    const BoardRenderer renderer(loader);
    RecordingTarget target;
    renderer.paint(board, target, update);
    std::vector<CellPos> cells;
    // This works because the boards passed in hold only blocks, which make one draw call each, and
    // start at the origin. A digit or clue cell would add calls for its glyphs and be listed
    // several times. Dividing by 25 turns the top left corner back into a position, so (75, 50) is
    // row 2, column 3.
    for (const DrawCall& call : target.calls)
        cells.push_back(
            CellPos{static_cast<std::int16_t>(call.y / 25), static_cast<std::int16_t>(call.x / 25)});
    return cells;
}

TEST(PaintBoard, DrawsExactlyTheCellsThatMeetTheUpdateRectangle)
{
    Board board;
    board.setRowCount(3);
    board.setColumnCount(4);
    struct Case {
        Rect update;
        std::vector<CellPos> cells;
    };
    // The board covers 100 by 75. Right and bottom edges are exclusive: an update ending at x 25
    // leaves column 1 alone, one ending at 26 reaches it. Parts beyond the board are cut off, so
    // (90, 60)-(500, 500) starts in column 90 / 25 = 3 and row 60 / 25 = 2 and yields just the
    // last cell.
    const Case cases[] = {
        {{0, 0, 25, 25}, {{0, 0}}},
        {{0, 0, 26, 25}, {{0, 0}, {0, 1}}},
        {{24, 24, 26, 26}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {{90, 60, 500, 500}, {{2, 3}}},
        {{-50, -50, 1, 1}, {{0, 0}}},
        {{100, 0, 200, 75}, {}}, // right of the board
        {{0, 75, 100, 95}, {}},  // below it, over the status bar
        {{-50, 0, 0, 75}, {}},   // left of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "update (" << c.update.left << ", " << c.update.top << ")-("
                                        << c.update.right << ", " << c.update.bottom << ")");
        EXPECT_EQ(paintedCells(board, c.update), c.cells);
    }
}

// Both ways round are tried, because a missing dimension must end the painting even when the other
// one is 4 and the update rectangle is large.
TEST(PaintBoard, BoardWithoutRowsOrColumnsDrawsNothing)
{
    Board board;
    board.setColumnCount(4);
    EXPECT_TRUE(paintedCells(board, Rect{0, 0, 1000, 1000}).empty());
    board.setColumnCount(0);
    board.setRowCount(4);
    EXPECT_TRUE(paintedCells(board, Rect{0, 0, 1000, 1000}).empty());
}

} // namespace
} // namespace kelvar

namespace kelvar {
namespace {

// At each set the lists come from the strips at that set's numbers, cut at its sizes; the
// highlight's six only when asked for.
TEST(ZoomedRenderer, LoadsTheStripsOfItsSetAtItsSizes)
{
    // Sizes are the 100 % ones scaled, with halves rounded up: at 150 % a cell is 37.5, so 38, and
    // a mark 10.5, so 11. The shift is what the set adds to each bitmap number. The last row asks
    // for 125 %, which has no set of its own and gets the 100 % strips and sizes.
    const struct {
        int percent;
        int shift;
        int cell, digitWidth, digitHeight, sumWidth, sumHeight, mark;
    } cases[] = {
        {100, 0, 25, 10, 19, 5, 9, 7},       {150, 100, 38, 15, 29, 8, 14, 11},
        {200, 200, 50, 20, 38, 10, 18, 14},  {300, 300, 75, 30, 57, 15, 27, 21},
        {400, 400, 100, 40, 76, 20, 36, 28}, {125, 0, 25, 10, 19, 5, 9, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        for (const FieldHighlight highlight : {FieldHighlight::Off, FieldHighlight::Loaded}) {
            RecordingImageLoader loader;
            const BoardRenderer renderer(loader, c.percent, highlight);
            EXPECT_EQ(renderer.cellSize(), c.cell);
            ASSERT_EQ(loader.loads.size(), highlight == FieldHighlight::Loaded ? 22U : 16U);
            for (const RecordingImageList& load : loader.loads) {
                // Taking the shift off brings each number back to its 100 % equivalent, so one
                // classification serves all sets: 1119 at 150 % becomes 1019.
                const int number = load.bitmapNumber - c.shift;
                SCOPED_TRACE(number);
                const bool help = number >= 1020; // a background per digit-cell state
                const bool cells = number == 1006 || number == 1019 || help;
                const bool sums = number == 1004 || number == 1005;
                const bool marks = number == 1012 || number == 1013 || number == 1018;
                EXPECT_EQ(load.imageWidth, cells   ? c.cell
                                           : sums  ? c.sumWidth
                                           : marks ? c.mark
                                                   : c.digitWidth);
                EXPECT_EQ(load.imageHeight, cells   ? c.cell
                                            : sums  ? c.sumHeight
                                            : marks ? c.mark
                                                    : c.digitHeight);
                // The highlight's background 1019 is a single image, since it does not vary with
                // the cell's state. Its marks, 1018, hold 11 like the other mark strips.
                EXPECT_EQ(load.imageCount, number == 1006 ? 13 : number == 1019 ? 1 : help ? 4 : 11);
            }
            // The highlight's strips follow the sixteen regular ones, so 1019 ends the list when
            // they are loaded and 1022 when they are not.
            EXPECT_EQ(loader.loads.back().bitmapNumber,
                      c.shift + (highlight == FieldHighlight::Loaded ? 1019 : 1022));
        }
    }
}

// At 200 % every place doubles; a highlighted cell that is not active takes the highlight's
// background and strips, and a highlight that was not loaded changes nothing.
TEST(ZoomedRenderer, PlacesScaleAndTheHighlightPicksItsStrips)
{
    Board board;
    board.setRowCount(2);
    board.setColumnCount(2);
    // The board keeps its own cell size, which has to match the renderer's: cell places come from
    // the board, while strips and insets come from the renderer's set.
    board.setCellSize(50);
    board.setDigitCell(CellPos{1, 1}, CellLocked, 4, 5);
    board.setDigitCell(CellPos{0, 1}, 0, 4, EmptyValue);
    // Pencil marks on an empty cell replace the blank glyph. The mark for 5 is the middle one, so
    // it lies one mark width of 14 in from the margin of 4, both across and down.
    board.setCellMarks(CellPos{0, 1}, digitBit(5));
    board.setClueCell(CellPos{1, 0}, 0, 7, 12);
    board.setDigitCell(CellPos{0, 0}, CellActive, 4, 3);
    RecordingImageLoader loader;
    const BoardRenderer renderer(loader, 200, FieldHighlight::Loaded);
    const BoardRenderer withoutHighlight(loader, 200);
    // Taking the renderer as a parameter lets the same cell be drawn with and without the
    // highlight's strips. Each call has a fresh target, so results do not add up.
    const auto calls = [&](const BoardRenderer& r, CellPos pos, bool highlighted) {
        RecordingTarget target;
        r.drawCell(board, target, board.getCell(pos), highlighted);
        return target.calls;
    };
    EXPECT_EQ(calls(renderer, CellPos{1, 1}, true),
              (std::vector<DrawCall>{{1219, 0, 50, 50}, {1215, 5, 64, 56}}));
    EXPECT_EQ(calls(withoutHighlight, CellPos{1, 1}, true),
              (std::vector<DrawCall>{{1206, 2, 50, 50}, {1202, 5, 64, 56}}));
    EXPECT_EQ(calls(renderer, CellPos{0, 1}, true),
              (std::vector<DrawCall>{{1219, 0, 50, 0}, {1218, 5, 50 + 4 + 14, 4 + 14}}));
    // This cell is asked to be highlighted but is active, so it keeps image 1 of the cell strip
    // and the active digits.
    EXPECT_EQ(calls(renderer, CellPos{0, 0}, true),
              (std::vector<DrawCall>{{1206, 1, 0, 0}, {1201, 3, 14, 6}}));
    // The clue starts at (0, 50). The insets 12 and 18 become 24 and 36, and the column sum's 14
    // becomes 28, which puts it at y 78.
    EXPECT_EQ(
        calls(renderer, CellPos{1, 0}, false),
        (std::vector<DrawCall>{
            {1206, 8, 0, 50}, {1204, 10, 24, 54}, {1204, 7, 36, 54}, {1204, 1, 4, 78}, {1204, 2, 16, 78}}));
}

} // namespace
} // namespace kelvar

namespace kelvar {
namespace {

// The hatched error marks' five strips load after the rest, at each set's numbers and sizes: the
// three wrong clue backgrounds, then a wrong sum's digits for each of its four places.
TEST(ErrorHatching, LoadsItsStripsLastAtEverySet)
{
    const struct {
        int percent, shift, cell, sumWidth, sumHeight;
    } cases[] = {{100, 0, 25, 5, 9}, {150, 100, 38, 8, 14}, {400, 400, 100, 20, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        for (const FieldHighlight highlight : {FieldHighlight::Off, FieldHighlight::Loaded}) {
            RecordingImageLoader loader;
            const BoardRenderer renderer(loader, c.percent, highlight, ErrorMarks::Hatched);
            // Also the index of the first hatched strip: 16 regular loads, plus 6 when the
            // highlight is loaded.
            const std::size_t before = highlight == FieldHighlight::Loaded ? 22U : 16U;
            ASSERT_EQ(loader.loads.size(), before + 5);
            const RecordingImageList& clues = loader.loads[before];
            EXPECT_EQ(clues.bitmapNumber, c.shift + 1030);
            EXPECT_EQ(clues.imageWidth, c.cell);
            EXPECT_EQ(clues.imageCount, 3);
            // Places 0 and 1 are the left and right glyph of the row sum, 2 and 3 those of the
            // column sum, so 1034 is the right glyph of the column sum.
            for (int place = 0; place < 4; ++place) {
                const RecordingImageList& sums = loader.loads[before + 1 + static_cast<std::size_t>(place)];
                EXPECT_EQ(sums.bitmapNumber, c.shift + 1031 + place);
                EXPECT_EQ(sums.imageWidth, c.sumWidth);
                EXPECT_EQ(sums.imageHeight, c.sumHeight);
                EXPECT_EQ(sums.imageCount, 11);
            }
        }
    }
}

// Hatched, a wrong sum's triangle and each of its digit places take their own strips; a right sum
// and a right clue keep the plain ones, and a renderer without the hatching draws as before.
TEST(ErrorHatching, WrongSumsTakeTheHatchedStripsAtEachPlace)
{
    struct Case {
        const char* name;
        std::uint32_t flags;
        std::uint8_t horzSum, vertSum;
        std::vector<DrawCall> hatched;
        std::vector<DrawCall> coloured;
    };
    // The hatched background strip has no image for a right clue, so its index is one less than
    // the marks' number: row 0, column 1, both 2, against 9, 10 and 11 in the coloured strip.
    // Glyph indexes and places are the same in both lists. With NoSum for the row, strips 1031 and
    // 1032 are not used at all.
    const Case cases[] = {
        {"right",
         0,
         7,
         16,
         {{Cells, 8, 0, 0}, {1004, 10, 12, 2}, {1004, 7, 18, 2}, {1004, 1, 2, 14}, {1004, 6, 8, 14}},
         {{Cells, 8, 0, 0}, {1004, 10, 12, 2}, {1004, 7, 18, 2}, {1004, 1, 2, 14}, {1004, 6, 8, 14}}},
        {"row wrong",
         HorzError,
         24,
         3,
         {{1030, 0, 0, 0}, {1031, 2, 12, 2}, {1032, 4, 18, 2}, {1004, 3, 2, 14}, {1004, 10, 8, 14}},
         {{Cells, 9, 0, 0}, {1005, 2, 12, 2}, {1005, 4, 18, 2}, {1004, 3, 2, 14}, {1004, 10, 8, 14}}},
        {"column wrong",
         VertError,
         NoSum,
         3,
         {{1030, 1, 0, 0}, {1033, 3, 2, 14}, {1034, 10, 8, 14}},
         {{Cells, 10, 0, 0}, {1005, 3, 2, 14}, {1005, 10, 8, 14}}},
        {"both wrong",
         HorzError | VertError,
         7,
         16,
         {{1030, 2, 0, 0}, {1031, 10, 12, 2}, {1032, 7, 18, 2}, {1033, 1, 2, 14}, {1034, 6, 8, 14}},
         {{Cells, 11, 0, 0}, {1005, 10, 12, 2}, {1005, 7, 18, 2}, {1005, 1, 2, 14}, {1005, 6, 8, 14}}},
    };
    Board board;
    board.setRowCount(1);
    board.setColumnCount(1);
    RecordingImageLoader loader;
    const BoardRenderer hatching(loader, 100, FieldHighlight::Off, ErrorMarks::Hatched);
    const BoardRenderer colours(loader);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.setClueCell(CellPos{0, 0}, c.flags, c.horzSum, c.vertSum);
        // Both renderers draw the same stored cell, so any difference between the two lists comes
        // from the ErrorMarks setting alone.
        for (const auto& [renderer, expected] :
             {std::pair{&hatching, c.hatched}, std::pair{&colours, c.coloured}}) {
            RecordingTarget target;
            renderer->drawCell(board, target, board.getCell(CellPos{0, 0}));
            EXPECT_EQ(target.calls, expected);
        }
    }
}

// One background per digit cell: a hint's proving or decided cells first, then the check's cue,
// then the fields' highlight; the active cell keeps its own look under the highlight.
TEST(FieldHighlight, GivesWayToTheHintsCellsAndTheChecksCue)
{
    struct Case {
        const char* name;
        std::uint32_t flags;
        ImageListId background;
    };
    // The last two cases set two flags at once to fix the order of precedence: a hint's background
    // wins over the cue.
    const Case cases[] = {
        {"plain", 0, HighlightBackground},
        {"locked", CellLocked, HighlightBackground},
        {"active", CellActive, CellImages},
        {"hint's proving cell", HintProof, HintProofCells},
        {"hint's decided cell", HintDecided, HintDecidedCells},
        {"check's cue", CheckCue, CheckCueCells},
        {"hint's cell with a cue", HintProof | CheckCue, HintProofCells},
        {"decided cell with a cue", HintDecided | CheckCue, HintDecidedCells},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The choice of images depends on the cell and the highlight flag alone, so neither a
        // board nor a renderer is needed.
        BoardCell cell;
        cell.kind = DigitCell;
        cell.flags = c.flags;
        cell.value = 4;
        EXPECT_EQ(digitImagesOf(cell, true).backgroundStrip, c.background);
        // Without the highlight only the cells that would have worn it change, falling back to the
        // normal background. Hint and cue backgrounds do not depend on it.
        EXPECT_EQ(digitImagesOf(cell, false).backgroundStrip,
                  c.background == HighlightBackground ? CellImages : c.background);
    }
}

// paint highlights the two fields of the cell it is given (the active cell kept as it is) and
// nothing beyond a field's end; without the highlight's strips, or without a cell, nothing.
TEST(FieldHighlight, PaintDrawsTheFieldsOfTheGivenCell)
{
    const std::unique_ptr<Board> board = boardFromRows({
        "#     5\\-  9\\-  #     4\\-",
        "-\\7  4     3     -\\1  1",
        "-\\9  1     6     2     3",
    });
    // The active cell lies in both of its own fields but keeps its own background, so (2, 2) is
    // absent from the first expected list.
    board->setCellFlags(CellPos{2, 2}, CellActive);
    const auto highlightedCells = [&](FieldHighlight strips, CellPos of) {
        RecordingImageLoader loader;
        const BoardRenderer renderer(loader, 100, strips);
        RecordingTarget target;
        renderer.paint(*board, target, board->boardRect, of);
        std::vector<CellPos> cells;
        // A highlighted cell uses the background 1019 once, so filtering on it lists each such
        // cell a single time and skips glyphs and the other cells.
        for (const DrawCall& call : target.calls)
            if (call.bitmapNumber == 1019)
                cells.push_back(
                    CellPos{static_cast<std::int16_t>(call.y / 25), static_cast<std::int16_t>(call.x / 25)});
        return cells;
    };
    EXPECT_EQ(highlightedCells(FieldHighlight::Loaded, CellPos{2, 2}),
              (std::vector<CellPos>{{1, 2}, {2, 1}, {2, 3}, {2, 4}}));
    // The cell to highlight is given by position and need not be the active one; (1, 4) is
    // therefore in its own list. Its row field stops at the clue to its left.
    EXPECT_EQ(highlightedCells(FieldHighlight::Loaded, CellPos{1, 4}), (std::vector<CellPos>{{1, 4}, {2, 4}}))
        << "a field of one cell, and one that ends at the board's edge";
    EXPECT_TRUE(highlightedCells(FieldHighlight::Loaded, NoCell).empty());
    EXPECT_TRUE(highlightedCells(FieldHighlight::Loaded, CellPos{0, 1}).empty()) << "a clue has no fields";
    EXPECT_TRUE(highlightedCells(FieldHighlight::Off, CellPos{2, 2}).empty());
}

} // namespace
} // namespace kelvar
