// The board drawn from the program's bitmap resources, directly and through the main window's
// off-screen painting, gives exactly the pixels of the software drawing from the generated bitmap
// files; the erase leaves the board alone.
#include "ProgramTestSupport.h"

#include "board/BoardRenderer.h"
#include "frontend/win32/OffScreenPainting.h"
#include "frontend/win32/Win32ImageLists.h"
#include "generation/SolutionGrid.h"
#include "platform/software/SoftwareDrawing.h"
#include "tests/board/BoardTestSupport.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

namespace kelvar {
namespace {

// Marks pixels that nothing has drawn on. The checks rely on no drawing giving this colour at the
// pixels they look at.
constexpr RgbColor Untouched{1, 2, 3};

// A 32-bit top-down DIB section in a memory device context, filled with Untouched.
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height puts the top row first in memory, so picture can take row y at y *
        // width_.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        // Rows of a bitmap are padded to four bytes; at 32 bits a pixel there is no padding, and
        // the width is also the step between rows.
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        // The object selected before is kept, because the bitmap has to be taken out of the device
        // context before it can be deleted.
        old_ = SelectObject(dc_, bitmap_);
        const HBRUSH fill = CreateSolidBrush(RGB(Untouched.red, Untouched.green, Untouched.blue));
        const RECT all{0, 0, width, height};
        FillRect(dc_, &all, fill);
        DeleteObject(fill);
    }
    ~MemoryCanvas()
    {
        // The order matters: the old object goes back in first, which frees the bitmap for
        // deletion, and the device context goes last.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // A copy would hold the same handles and delete them a second time.
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    HDC dc() const { return dc_; }
    RgbImage picture() const
    {
        // GDI may hold drawing calls back in a batch. The pixels are read straight from memory, so
        // the batch has to be finished first.
        GdiFlush();
        RgbImage image(width_, height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                // The shifts take the bytes apart from the top: 0x00010203 gives red 1, green 2
                // and blue 3, which is Untouched.
                const std::uint32_t pixel = bits_[y * width_ + x]; // 0x00RRGGBB
                image.at(x, y) =
                    RgbColor{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                             static_cast<std::uint8_t>(pixel)};
            }
        return image;
    }

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

// Every digit state, an empty cell, each clue error and block cells.
const std::vector<std::string> everyLook = {
    "#      23\\-  17\\-  10\\-  3\\-",
    "-\\24   9     8     7     1",
    "-\\16   7     9     4\\3   2",
    "-\\6    5     1     #     #",
};

void giveEveryLook(Board& board)
{
    const CellPos digits[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 4}, {3, 1}};
    // The state is passed as the cell's flags, so the eight cells show every combination of the
    // three lowest flag bits. The last one, (3, 1), gets flags 7 with its answer 5 as its value.
    for (std::uint32_t state = 0; state < 8; ++state) {
        const BoardCell cell = board.getCell(digits[state]);
        board.setDigitCell(cell.pos, state, cell.answer, cell.answer);
    }
    board.setDigitCell(CellPos{3, 2}, CellActive, 1, EmptyValue);
    board.setClueCell(CellPos{1, 0}, HorzError, 24, NoSum);
    board.setClueCell(CellPos{0, 1}, VertError, NoSum, 23);
    // Clues in everyLook are written vertical first, so "4\3" here is a horizontal sum of 3 and a
    // vertical sum of 4. The sums are given again because setClueCell takes them along with the
    // flags.
    board.setClueCell(CellPos{2, 3}, HorzError | VertError, 3, 4);
}

// Pencil marks on the active empty cell and on a plain one, and marks that a value hides.
void giveMarks(Board& board)
{
    const CellPos plain{2, 2};
    // giveEveryLook has put a digit in this cell, so it is emptied here for its marks to show.
    // That is why giveMarks has to be called second.
    board.setDigitCell(plain, 0, board.getCell(plain).answer, EmptyValue);
    board.setCellMarks(plain, digitBit(2) | digitBit(4) | digitBit(6) | digitBit(8));
    board.setCellMarks(CellPos{3, 2}, digitBit(1) | digitBit(5) | digitBit(9));
    board.setCellMarks(CellPos{1, 1}, digitBit(3));
    UnwatchedBoard unwatched;
    for (const CellPos pos : {plain, CellPos{3, 2}, CellPos{1, 1}})
        board.refreshCell(pos, unwatched);
}

// Draws the same board twice, through the Win32 image lists and through the software drawing, and
// keeps both pictures for the test to compare. The software side stands as the reference.
class ImageListDrawing : public Win32Test {
protected:
    void SetUp() override
    {
        // The software side loads its bitmaps from this folder, so without one there is no
        // reference picture. Skipping in SetUp keeps the test body from running at all.
        if (std::string(KELVAR_BITMAP_DIR).empty())
            GTEST_SKIP() << "no bitmap folder in this build";
        InitCommonControls();
    }

    // The board drawn both ways within update, on canvases that start Untouched.
    void drawBothWays(const Rect& update, void (*look)(Board&) = giveEveryLook)
    {
        Win32ImageLoader win32Loader(handles);
        // Each side builds its own board from the same rows and look, so nothing one drawing
        // changes on its board can reach the other.
        std::unique_ptr<Board> win32Board = boardFromRows(everyLook);
        look(*win32Board);
        // The canvas has the size of the whole board even when update is smaller, so drawing
        // outside the cells that update meets shows up as well.
        MemoryCanvas memory(win32Board->boardRect.right, win32Board->boardRect.bottom);
        Win32DrawingTarget target(memory.dc());
        BoardRenderer(win32Loader).paint(*win32Board, target, update);
        drawnByImageLists = memory.picture();

        SoftwareImageLoader softwareLoader(KELVAR_BITMAP_DIR);
        std::unique_ptr<Board> softwareBoard = boardFromRows(everyLook);
        look(*softwareBoard);
        SoftwareCanvas canvas(softwareBoard->boardRect.right, softwareBoard->boardRect.bottom, Untouched);
        BoardRenderer(softwareLoader).paint(*softwareBoard, canvas, update);
        drawnInSoftware = canvas.image;
    }

    RgbImage drawnByImageLists;
    RgbImage drawnInSoftware;
};

// Exactly, pixel for pixel: the strips keep the bitmaps' own colours.
void expectSamePicture(const RgbImage& drawn, const RgbImage& expected)
{
    // The sizes are settled first, since the loop below uses one index for both pictures.
    ASSERT_EQ(drawn.width, expected.width);
    ASSERT_EQ(drawn.height, expected.height);
    // Counted, so that a wrong picture gives one failure with a number and not one for each pixel.
    int wrong = 0;
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i)
        wrong += !(drawn.pixels[i] == expected.pixels[i]);
    EXPECT_EQ(wrong, 0) << "pixels that differ";
}

TEST_F(ImageListDrawing, WholeBoardMatchesTheSoftwareDrawing)
{
    // Five columns and four rows of 25 pixels each.
    drawBothWays(Rect{0, 0, 125, 100});
    expectSamePicture(drawnByImageLists, drawnInSoftware);
    // Two canvases that were both left alone would also match, so this checks that something was
    // drawn.
    EXPECT_NE(drawnByImageLists.at(0, 0), Untouched);
}

TEST_F(ImageListDrawing, PencilMarksMatchTheSoftwareDrawing)
{
    drawBothWays(Rect{0, 0, 125, 100}, [](Board& board) {
        giveEveryLook(board);
        giveMarks(board);
    });
    expectSamePicture(drawnByImageLists, drawnInSoftware);
    // Mark 1 of the active cell (3, 2) and mark 2 of the plain one (2, 2), in their inks.
    EXPECT_EQ(drawnByImageLists.at(50 + 2 + 3, 75 + 2 + 1), (RgbColor{255, 255, 0}));
    // x comes from the column and y from the row, each times 25. Cell (2, 2) starts at (50, 50),
    // so this is the pixel (61, 53) inside it.
    EXPECT_EQ(drawnByImageLists.at(50 + 9 + 2, 50 + 2 + 1), (RgbColor{0, 255, 0}));
}

TEST_F(ImageListDrawing, UpdateRectangleDrawsTheCellsItMeets)
{
    // Column 1 covers x from 25 to 49 and column 2 from 50 to 74. The right edge 51 is exclusive,
    // so the rectangle reaches one pixel into column 2, and that is enough to have the whole cell
    // drawn. The corner pixels checked below lie just inside and just outside the two cells.
    drawBothWays(Rect{30, 30, 51, 40}); // cells (1, 1) and (1, 2)
    expectSamePicture(drawnByImageLists, drawnInSoftware);
    EXPECT_NE(drawnByImageLists.at(25, 25), Untouched);
    EXPECT_NE(drawnByImageLists.at(74, 49), Untouched);
    EXPECT_EQ(drawnByImageLists.at(24, 24), Untouched);
    EXPECT_EQ(drawnByImageLists.at(75, 25), Untouched);
}

TEST_F(ImageListDrawing, MissingBitmapDrawsNothing)
{
    Win32ImageLoader loader(handles);
    // A resource that does not exist still gives a list that can be drawn from; drawing from it
    // leaves the canvas as it was.
    const std::unique_ptr<ImageList> list = loader.loadImageList(999, 25, 25, 13);
    MemoryCanvas memory(25, 25);
    Win32DrawingTarget target(memory.dc());
    target.drawImage(*list, 0, 0, 0);
    EXPECT_EQ(memory.picture().pixels, std::vector<RgbColor>(25 * 25, Untouched));
}

// At every set, the table of cells drawn from the resources and the compressed strips, exactly as
// the software drawing draws it from the bitmap files, with the error marks coloured and hatched.
class ZoomedImageListDrawing : public Win32Test, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        if (std::string(KELVAR_BITMAP_DIR).empty())
            GTEST_SKIP() << "no bitmap folder in this build";
    }
};

TEST_P(ZoomedImageListDrawing, TableOfCellsMatchesTheSoftwareDrawing)
{
    for (const ErrorMarks marks : {ErrorMarks::Coloured, ErrorMarks::Hatched}) {
        // Names the kind of marks in a failure message, as both kinds run in one test.
        SCOPED_TRACE(marks == ErrorMarks::Hatched ? "hatched" : "coloured");
        Win32ImageLoader win32Loader(handles);
        const BoardRenderer win32Renderer(win32Loader, GetParam(), FieldHighlight::Loaded, marks);
        // Laid out by the cell size of the Win32 renderer and then drawn by both, so a software
        // renderer with another cell size would give a different picture.
        const EveryLook look = everyLookAt(win32Renderer.cellSize());
        MemoryCanvas memory(look.board->boardRect.right, look.board->boardRect.bottom);
        Win32DrawingTarget target(memory.dc());
        drawEveryLook(win32Renderer, look, target);

        SoftwareImageLoader softwareLoader(KELVAR_BITMAP_DIR);
        const BoardRenderer softwareRenderer(softwareLoader, GetParam(), FieldHighlight::Loaded, marks);
        SoftwareCanvas canvas(look.board->boardRect.right, look.board->boardRect.bottom, Untouched);
        drawEveryLook(softwareRenderer, look, canvas);
        expectSamePicture(memory.picture(), canvas.image);
        // The top right pixel shows that the drawing reached the far edge and that the match is
        // not one of two empty canvases.
        EXPECT_NE(memory.picture().at(look.board->boardRect.right - 1, 0), Untouched);
    }
}

// Each value reaches the test through GetParam and goes to both renderers. A further set is
// compared only once its value stands here.
INSTANTIATE_TEST_SUITE_P(EverySet, ZoomedImageListDrawing, testing::Values(100, 150, 200, 300, 400));

// The main window's painting over a shell whose board has every look, beside the same board drawn
// in software.
class OffScreenPainting : public ProgramTest {
protected:
    void SetUp() override
    {
        if (std::string(KELVAR_BITMAP_DIR).empty())
            GTEST_SKIP() << "no bitmap folder in this build";
        InitCommonControls();
        // The board is put straight into the shell, so the painting functions can be called
        // without opening a window or making a puzzle.
        shell.app.currentBoard = boardFromRows(everyLook);
        giveEveryLook(*shell.app.currentBoard);
        softwareBoard = boardFromRows(everyLook);
        giveEveryLook(*softwareBoard);
    }

    const Rect& boardRect() const { return shell.app.currentBoard->boardRect; }
    // The software board drawn whole on a canvas of the given size.
    RgbImage softwarePicture(int width, int height, RgbColor around) const
    {
        // around is the colour left wherever the canvas is larger than the board.
        SoftwareCanvas canvas(width, height, around);
        softwareRenderer.paint(*softwareBoard, canvas, Rect{0, 0, width, height});
        return canvas.image;
    }
    // The same change of look on both boards.
    void setDigitCell(CellPos pos, std::uint32_t flags, std::uint8_t value)
    {
        // Both boards have to change together, or the software picture would no longer be what the
        // shell's board should look like.
        for (Board* board : {shell.app.currentBoard.get(), softwareBoard.get()}) {
            const BoardCell cell = board->getCell(pos);
            board->setDigitCell(pos, flags, cell.answer, value);
        }
    }

    // Declared before the renderer, which is built from it; members are made in this order and
    // destroyed in reverse.
    SoftwareImageLoader softwareLoader{KELVAR_BITMAP_DIR};
    BoardRenderer softwareRenderer{softwareLoader};
    std::unique_ptr<Board> softwareBoard;
};

RgbColor windowColour()
{
    // Asked of the system, since the colour depends on the user's theme.
    const COLORREF colour = GetSysColor(COLOR_WINDOW);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

TEST_F(OffScreenPainting, EraseFillsOnlyTheClientOutsideTheBoardAndPaintCopiesTheBoardExactly)
{
    // The client is 7 pixels wider and 5 higher than the board, which leaves a strip on the right
    // and one at the bottom for the erase to fill.
    const int width = boardRect().right + 7, height = boardRect().bottom + 5;
    MemoryCanvas memory(width, height);
    const RECT client{0, 0, width, height};
    eraseOutsideBoard(shell, memory.dc(), client);
    const RgbImage erased = memory.picture();
    EXPECT_EQ(erased.at(0, 0), Untouched) << "the board is not erased";
    // The last pixel of the board, against the first ones beyond it in the next two checks.
    EXPECT_EQ(erased.at(boardRect().right - 1, boardRect().bottom - 1), Untouched);
    EXPECT_EQ(erased.at(boardRect().right, 0), windowColour());
    EXPECT_EQ(erased.at(0, boardRect().bottom), windowColour());
    EXPECT_EQ(erased.at(width - 1, height - 1), windowColour());

    // Painted over the erased canvas. The comparison covers the strips as well, so they have to
    // keep the window colour that the erase gave them.
    paintOffScreen(shell, memory.dc(), client);
    expectSamePicture(memory.picture(), softwarePicture(width, height, windowColour()));
}

TEST_F(OffScreenPainting, CellUpdatesRepaintTheirCellsExactlyAndNothingElse)
{
    const int width = boardRect().right, height = boardRect().bottom;
    MemoryCanvas memory(width, height);
    // The whole board is painted first, so that after each small repaint the full picture can be
    // compared: a stale cell and a damaged neighbour both show.
    paintOffScreen(shell, memory.dc(), RECT{0, 0, width, height});
    // A locked 3 where a plain 7 was, then an empty active cell; each cell's rectangle repainted.
    const struct {
        CellPos pos;
        std::uint32_t flags;
        std::uint8_t value;
    } changes[] = {{{1, 3}, CellLocked, 3}, {{2, 2}, CellActive, EmptyValue}};
    // The changes add up, so the second comparison also checks that the first changed cell is
    // still right.
    for (const auto& change : changes) {
        setDigitCell(change.pos, change.flags, change.value);
        const Board& board = *shell.app.currentBoard;
        const Rect cell = board.cellRect(change.pos);
        const RECT rect{cell.left, cell.top, cell.right, cell.bottom};
        paintOffScreen(shell, memory.dc(), rect);
        expectSamePicture(memory.picture(), softwarePicture(width, height, Untouched));
    }
}

TEST_F(OffScreenPainting, WithoutABoardNothingIsPaintedAndTheWholeClientErased)
{
    shell.app.currentBoard.reset();
    MemoryCanvas memory(30, 20);
    // Painting is tried while the canvas is still Untouched; after the erase, a paint that filled
    // it with the window colour would go unnoticed.
    paintOffScreen(shell, memory.dc(), RECT{0, 0, 30, 20});
    EXPECT_EQ(memory.picture().pixels, std::vector<RgbColor>(30 * 20, Untouched));
    eraseOutsideBoard(shell, memory.dc(), RECT{0, 0, 30, 20});
    EXPECT_EQ(memory.picture().pixels, std::vector<RgbColor>(30 * 20, windowColour()));
}

} // namespace
} // namespace kelvar
