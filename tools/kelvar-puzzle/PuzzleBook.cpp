// The book's pages through cairo's PDF surface, drawn by the one print layout.
#include "PuzzleBook.h"

#include "BookLibraries.h"
#include "PuzzleMessages.h"
#include "platform/WriteFileSafely.h"
#include "platform/cairo/CairoCanvas.h"
#include "platform/print/PrintLayout.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <string_view>

namespace kelvar {

namespace {

// Lets unique_ptr give back cairo's reference; it calls the deleter only for a pointer that is not
// null.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Cairo's write callback: closure is the string that collects the PDF, which stays in memory until
// the document is complete.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// "2027-01-04T17:38:29Z", as cairo writes into the document's dates.
std::string isoTime(std::int64_t seconds)
{
    const auto time = static_cast<std::time_t>(seconds);
    // Broken down as UTC, which the Z in the text promises, so the local time zone has no effect.
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The puzzle's board to print: its clues, and with answers its digits.
PrintBoard printBoardOf(const SolutionGrid& grid, bool answers)
{
    // Cells are appended row by row, so the cell at r, c lands at index r * columnCount + c.
    PrintBoard board{grid.rowCount, grid.columnCount, {}};
    board.cells.reserve(static_cast<std::size_t>(grid.rowCount * grid.columnCount));
    for (int r = 0; r < grid.rowCount; ++r) {
        for (int c = 0; c < grid.columnCount; ++c) {
            const SolutionCell& cell = grid.cellAt(r, c);
            PrintCell printed;
            if (cell.kind == SolutionDigit) {
                printed.kind = PrintCellKind::Digit;
                // A digit of 0 stands for a cell left blank, as in the puzzle's own pages.
                printed.digit = answers ? cell.digit : 0;
            } else {
                printed.kind = PrintCellKind::Clue;
                // A sum counts only where its run has a length; otherwise it becomes 0 whatever
                // the cell holds. A cell with neither run is thus a clue with two zeros.
                printed.across = cell.horzLength != 0 ? cell.horzSum : 0;
                printed.down = cell.vertLength != 0 ? cell.vertSum : 0;
            }
            board.cells.push_back(printed);
        }
    }
    return board;
}

} // namespace

std::optional<std::string> bookUnavailable()
{
    return bookLibrariesMissing();
}

std::string bookCaption(std::size_t number, const BatchPuzzle& puzzle)
{
    return "Puzzle " + std::to_string(number) + "  " + std::to_string(puzzle.code.rows) + " x " +
           std::to_string(puzzle.code.columns) + "  " + std::string(levelName(puzzle.code.level)) + "  " +
           seedCodeText(puzzle.code);
}

// The PDF surface, its context and the pages drawn so far; the puzzles' sheets drawn as they fill.
struct BookDrawing {
    explicit BookDrawing(const BookSettings& settings);

    void drawSheets(std::size_t sheets);
    std::string write(const std::string& path);

    LoadedFont font;
    Paper paper;
    int perPage;
    std::vector<PrintPage> puzzlePages;
    std::vector<PrintPage> solutionPages;
    std::size_t sheetsDrawn = 0;
    // The surface holds this string's address, so a BookDrawing must stay where it was built.
    // Members die in reverse order: canvas, context and surface go before the bytes they may still
    // write to and the font they use.
    std::string bytes;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
    std::unique_ptr<cairo_t, ContextDeleter> context;
    std::optional<CairoCanvas> canvas;
};

BookDrawing::BookDrawing(const BookSettings& settings)
    : font(loadFontFile(boardFontFile())), paper(settings.letterPaper ? LetterPaper : A4Paper),
      perPage(settings.perPage)
{
    // Without the font there is no surface, context or canvas; add and write both test the face
    // before they draw.
    if (!font.face)
        return;
    surface.reset(cairo_pdf_surface_create_for_stream(appendBytes, &bytes, paper.width, paper.height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Kelvar puzzles");
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "kelvar-puzzle");
    // Without a given time cairo is left to choose the dates itself; a fixed time keeps them the
    // same from run to run.
    if (settings.createdAt) {
        const std::string date = isoTime(*settings.createdAt);
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
    }
    context.reset(cairo_create(surface.get()));
    canvas.emplace(context.get(), font.face.get());
}

// The puzzles' sheets up to sheets.
void BookDrawing::drawSheets(std::size_t sheets)
{
    // sheetsDrawn carries over between calls, so each sheet is drawn once, and a count already
    // reached draws nothing.
    for (; sheetsDrawn < sheets; ++sheetsDrawn) {
        drawSheet(*canvas, paper, puzzlePages, perPage, sheetsDrawn);
        cairo_show_page(context.get());
    }
}

std::string BookDrawing::write(const std::string& path)
{
    if (!font.face)
        return fileMessage(boardFontFile(), "cannot load the book's font");
    // Draws what add left over: with 2 a page and 5 puzzles, add has drawn 2 full sheets and the
    // fifth puzzle is still waiting.
    drawSheets(sheetCount(puzzlePages.size(), perPage));
    // Solutions come after all the puzzles, twice as many to a sheet, which is why their pages are
    // only collected until now.
    for (std::size_t sheet = 0; sheet < sheetCount(solutionPages.size(), perPage * 2); ++sheet) {
        drawSheet(*canvas, paper, solutionPages, perPage * 2, sheet);
        cairo_show_page(context.get());
    }
    // Read while the context still exists, since an error in drawing is kept there.
    if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS)
        return fileMessage(path, std::string("cannot write the book: ") + cairo_status_to_string(status));
    // The canvas uses the context and the context holds the surface, so they go in this order.
    // After this nothing more can be drawn: write comes once, after the last add.
    canvas.reset();
    context.reset();
    // Finishing makes cairo send the rest of the document through appendBytes; before this the
    // bytes are not a whole PDF. Errors from it show only in the surface's status.
    cairo_surface_finish(surface.get());
    if (const cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
        return fileMessage(path, std::string("cannot write the book: ") + cairo_status_to_string(status));
    surface.reset();
    const std::string_view piece(bytes);
    // The file is touched only now, so a failure in drawing leaves an existing book alone.
    if (const std::optional<FileWriteFailure> written = writeFileSafely(path, {&piece, 1}))
        return fileMessage(path, "cannot write the book: " + written->reason);
    return {};
}

BookWriter::BookWriter(const BookSettings& settings) : settings_(settings) {}

// Defined here, where BookDrawing is a complete type, as deleting drawing_ needs.
BookWriter::~BookWriter() = default;

void BookWriter::add(const BatchPuzzle& puzzle)
{
    if (!drawing_)
        drawing_ = std::make_unique<BookDrawing>(settings_); // the font loads while others make puzzles
    BookDrawing& drawing = *drawing_;
    // Numbers follow the order of the add calls, from 1, and tie each puzzle to its solution.
    const std::size_t number = drawing.puzzlePages.size() + 1;
    drawing.puzzlePages.push_back({bookCaption(number, puzzle), printBoardOf(puzzle.solution, false)});
    drawing.solutionPages.push_back(
        {"Solution " + std::to_string(number), printBoardOf(puzzle.solution, true)});
    // Only full sheets are drawn here: with 4 a page, the seventh puzzle gives 7 / 4 = 1 sheet and
    // the eighth gives 2. The max keeps the divisor from being 0. Without a font the pages just
    // gather, and write reports it.
    if (drawing.font.face)
        drawing.drawSheets(drawing.puzzlePages.size() /
                           static_cast<std::size_t>(std::max(drawing.perPage, 1)));
}

std::string BookWriter::write(const std::string& path)
{
    // With no puzzle added the drawing is first made here, so an empty book takes the same path
    // and a missing font is still reported.
    if (!drawing_)
        drawing_ = std::make_unique<BookDrawing>(settings_);
    return drawing_->write(path);
}

// The whole book in one call, for puzzles that are all made already; an empty string means
// success.
std::string writeBook(const std::string& path, const std::vector<BatchPuzzle>& puzzles,
                      const BookSettings& settings)
{
    BookWriter book(settings);
    for (const BatchPuzzle& puzzle : puzzles)
        book.add(puzzle);
    return book.write(path);
}

} // namespace kelvar
