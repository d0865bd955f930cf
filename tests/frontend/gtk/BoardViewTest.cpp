// The board as the main window paints it with cairo, pixel for pixel against the software target
// for the same board in the same states.
#include "GtkTestSupport.h"

#include "board/BoardRenderer.h"
#include "frontend/gtk/CairoImageLists.h"
#include "frontend/gtk/EmbeddedResources.h"
#include "platform/software/SoftwareDrawing.h"
#include "shell/MainWindowHandlers.h"
#include "tests/board/BoardTestSupport.h"

namespace kelvar {
namespace {

// Builds one small board twice, puts both copies through the same state function, paints one with
// the software drawing and the other through the main window's GTK board widget, then counts the
// pixels that differ. The widget half is a list of steps handed to play(), which run while
// gtk_main() does, so what they collect is checked after the loop ends. The zoomed test needs no
// window and compares the two drawing back ends directly. A last test checks the board area's size
// and screen origin.
const std::vector<std::string> rows{
    "#     16\\-  7\\-   #",
    "-\\10  3     7    -\\-",
    "-\\13  9     #     #",
    "-\\-   4\\-  2\\9   #",
};

// Every state a cell can be drawn in: values, the active cell, locks, and red clues.
void setStates(Board& board)
{
    // The third argument repeats the digit in rows and the last is the value the cell holds: (1,
    // 2) has digit 7 but holds 5, so a locked cell with a differing value is painted too.
    board.setDigitCell({1, 1}, CellActive, 3, 3);
    board.setDigitCell({1, 2}, CellLocked, 7, 5);
    board.setDigitCell({2, 1}, CellLocked | CellActive, 9, 9);
    board.setClueCell({0, 1}, VertError, 200, 16);
    board.setClueCell({1, 0}, HorzError, 10, 200);
    UnwatchedBoard unwatched;
    for (int r = 0; r < board.rowCount; ++r)
        for (int c = 0; c < board.columnCount; ++c)
            board.refreshCell({static_cast<std::int16_t>(r), static_cast<std::int16_t>(c)}, unwatched);
}

// Pencil marks on the active empty cell and on a plain one, and a mark that a value hides.
void setMarks(Board& board)
{
    setStates(board);
    board.setDigitCell({1, 1}, CellActive, 3, EmptyValue);
    // Flags 0 and no value replace the locked, active 9 that setStates() put here, which makes
    // this the plain empty cell.
    board.setDigitCell({2, 1}, 0, 9, EmptyValue);
    board.setCellMarks({1, 1}, digitBit(1) | digitBit(5) | digitBit(9));
    board.setCellMarks({2, 1}, digitBit(2) | digitBit(4) | digitBit(6) | digitBit(8));
    // Cell (1, 2) still holds the 5 from setStates(), so mark 3 must not show.
    board.setCellMarks({1, 2}, digitBit(3));
    UnwatchedBoard unwatched;
    for (const CellPos pos : {CellPos{1, 1}, CellPos{2, 1}, CellPos{1, 2}})
        board.refreshCell(pos, unwatched);
}

// Expects a CAIRO_FORMAT_RGB24 surface: each pixel is a native-endian 32-bit word with red in bits
// 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0x00FFFF00 becomes {255, 255, 0}.
RgbImage pixelsOf(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            image.at(x, y) = RgbColor{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                      static_cast<std::uint8_t>(p)};
        }
    return image;
}

class GtkBoardViewTest : public GtkTest {
protected:
    // The board in these states as the main window paints it, and as the software target does.
    void paintBothWays(void (*states)(Board&));

    RgbImage painted;
    RgbImage expected;
};

// An ASSERT in here returns from this function alone; a caller that goes on to read painted must
// ask HasFatalFailure() first.
void GtkBoardViewTest::paintBothWays(void (*states)(Board&))
{
    SoftwareImageLoader software(KELVAR_BITMAP_DIR);
    const std::unique_ptr<Board> reference = boardFromRows(rows);
    states(*reference);
    SoftwareCanvas canvas(reference->boardRect.right, reference->boardRect.bottom);
    BoardRenderer(software).paint(*reference, canvas, reference->boardRect);
    expected = canvas.image;

    makeMainWindow();
    shell->app.currentBoard = boardFromRows(rows);
    states(*shell->app.currentBoard);
    fitWindowToBoard(*shell);
    platform->window.show();
    // An unmapped widget draws nothing, so the drawing waits until the board is mapped; a step
    // that returns false is tried again.
    play({[&] { return gtk_widget_get_mapped(platform->window.board()); },
          [&] {
              SurfacePtr surface(
                  cairo_image_surface_create(CAIRO_FORMAT_RGB24, expected.width, expected.height));
              cairo_t* cr = cairo_create(surface.get());
              gtk_widget_draw(platform->window.board(), cr);
              cairo_destroy(cr);
              painted = pixelsOf(surface.get());
              gtk_main_quit();
              return true;
          }});
    gtk_main();
    // The surface was made in expected's size, so a mismatch means the drawing step did not fill
    // painted. The loop below indexes both images by one count.
    ASSERT_EQ(painted.width, expected.width);
    ASSERT_EQ(painted.height, expected.height);
    int differing = 0;
    for (std::size_t i = 0; i < painted.pixels.size(); ++i)
        differing += painted.pixels[i] == expected.pixels[i] ? 0 : 1;
    EXPECT_EQ(differing, 0) << "of " << painted.pixels.size() << " pixels";
}

TEST_F(GtkBoardViewTest, PaintsTheSamePixelsAsTheSoftwareTarget)
{
    paintBothWays(setStates);
}

TEST_F(GtkBoardViewTest, PaintsPencilMarksAsTheSoftwareTargetDoes)
{
    paintBothWays(setMarks);
    if (HasFatalFailure())
        return;
    // Mark 1 of the active cell (1, 1) and mark 2 of the plain one (2, 1), in their inks.
    EXPECT_EQ(painted.at(25 + 2 + 3, 25 + 2 + 1), (RgbColor{255, 255, 0}));
    // at() takes x before y, while cells are (row, column): with cells of 25 pixels, (2, 1) starts
    // at x 25, y 50. Mark 2 lies at offset 9 across where mark 1 lies at 2, so the pixel read is
    // (36, 53).
    EXPECT_EQ(painted.at(25 + 9 + 2, 50 + 2 + 1), (RgbColor{0, 255, 0}));
}

// At every set, the table of cells drawn with cairo from the bundle and the compressed strips,
// exactly as the software drawing draws it from the bitmap files, with the error marks coloured and
// hatched.
class ZoomedCairoDrawing : public testing::TestWithParam<int> {};

TEST_P(ZoomedCairoDrawing, TableOfCellsMatchesTheSoftwareDrawing)
{
    const EmbeddedResources resources;
    for (const ErrorMarks marks : {ErrorMarks::Coloured, ErrorMarks::Hatched}) {
        SCOPED_TRACE(marks == ErrorMarks::Hatched ? "hatched" : "coloured");
        CairoImageLoader cairoLoader(resources);
        const BoardRenderer cairoRenderer(cairoLoader, GetParam(), FieldHighlight::Loaded, marks);
        // Both renderers draw this one look, laid out for the cairo renderer's cell size, so a
        // software set of another size would show up as differing pixels.
        const EveryLook look = everyLookAt(cairoRenderer.cellSize());
        const int width = look.board->boardRect.right, height = look.board->boardRect.bottom;
        SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
        cairo_t* cr = cairo_create(surface.get());
        CairoDrawingTarget target(cr);
        drawEveryLook(cairoRenderer, look, target);
        cairo_destroy(cr);
        const RgbImage painted = pixelsOf(surface.get());

        SoftwareImageLoader softwareLoader(KELVAR_BITMAP_DIR);
        const BoardRenderer softwareRenderer(softwareLoader, GetParam(), FieldHighlight::Loaded, marks);
        SoftwareCanvas canvas(width, height);
        drawEveryLook(softwareRenderer, look, canvas);
        int differing = 0;
        for (std::size_t i = 0; i < painted.pixels.size(); ++i)
            differing += painted.pixels[i] == canvas.image.pixels[i] ? 0 : 1;
        EXPECT_EQ(differing, 0) << "of " << painted.pixels.size() << " pixels";
        // A new cairo image surface starts out zeroed, so two targets that drew nothing could
        // still agree. A top right pixel that isn't black shows the drawing got that far.
        EXPECT_NE(painted.at(width - 1, 0), RgbColor{}) << "the last clue drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(EverySet, ZoomedCairoDrawing, testing::Values(100, 150, 200, 300, 400));

TEST_F(GtkBoardViewTest, TheBoardAreaIsTheBoardsSizeAndItsOriginTheBoardsOrigin)
{
    makeMainWindow();
    shell->app.currentBoard = boardFromRows(rows);
    fitWindowToBoard(*shell);
    EXPECT_EQ(platform->window.clientSize(), (Size{shell->app.currentBoard->boardRect.width(),
                                                   shell->app.currentBoard->boardRect.height()}));
    platform->window.show();
    GtkAllocation area{};
    Point origin, screen;
    play({[&] { return gtk_widget_get_mapped(platform->window.board()); },
          [&] {
              gtk_widget_get_allocation(platform->window.board(), &area);
              gdk_window_get_origin(gtk_widget_get_window(platform->window.board()), &origin.x, &origin.y);
              // Compared with the origin of the window the board is drawn on, so a conversion
              // measured from the top-level window's corner would miss by whatever lies between
              // the two.
              screen = platform->window.clientToScreen({3, 4});
              gtk_main_quit();
              return true;
          }});
    gtk_main();
    EXPECT_EQ(area.width, shell->app.currentBoard->boardRect.width());
    EXPECT_EQ(area.height, shell->app.currentBoard->boardRect.height());
    EXPECT_EQ(screen, (Point{origin.x + 3, origin.y + 4}));
}

} // namespace
} // namespace kelvar
