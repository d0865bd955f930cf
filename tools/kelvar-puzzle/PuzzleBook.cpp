// The book's pages through cairo's PDF surface, drawn by the one print layout.
#include "PuzzleBook.h"

#include "BookLibraries.h"
#include "PuzzleMessages.h"
#include "platform/WriteFileSafely.h"
#include "platform/cairo/CairoCanvas.h"
#include "platform/print/PrintLayout.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <ctime>
#include <memory>
#include <string_view>

namespace kelvar {

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// "2027-01-04T17:38:29Z", as cairo writes into the document's dates.
std::string isoTime(std::int64_t seconds)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The puzzle's board to print: its clues, and with answers its digits.
PrintBoard printBoardOf(const SolutionGrid& grid, bool answers)
{
    PrintBoard board{grid.rowCount, grid.columnCount, {}};
    board.cells.reserve(static_cast<std::size_t>(grid.rowCount * grid.columnCount));
    for (int r = 0; r < grid.rowCount; ++r) {
        for (int c = 0; c < grid.columnCount; ++c) {
            const SolutionCell& cell = grid.cellAt(r, c);
            PrintCell printed;
            if (cell.kind == SolutionDigit) {
                printed.kind = PrintCellKind::Digit;
                printed.digit = answers ? cell.digit : 0;
            } else {
                printed.kind = PrintCellKind::Clue;
                printed.across = cell.horzLength != 0 ? cell.horzSum : 0;
                printed.down = cell.vertLength != 0 ? cell.vertSum : 0;
            }
            board.cells.push_back(printed);
        }
    }
    return board;
}

// Pages of boards, perPage to a page, each under its caption in a slot of the page's grid.
void paintPages(cairo_t* cr, VectorCanvas& canvas, const Paper& paper,
                const std::vector<BatchPuzzle>& puzzles, int perPage, bool answers)
{
    std::vector<PrintPage> pages;
    pages.reserve(puzzles.size());
    for (std::size_t k = 0; k < puzzles.size(); ++k)
        pages.push_back({answers ? "Solution " + std::to_string(k + 1) : bookCaption(k + 1, puzzles[k]),
                         printBoardOf(puzzles[k].solution, answers)});
    for (std::size_t sheet = 0; sheet < sheetCount(pages.size(), perPage); ++sheet) {
        drawSheet(canvas, paper, pages, perPage, sheet);
        cairo_show_page(cr);
    }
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

std::string writeBook(const std::string& path, const std::vector<BatchPuzzle>& puzzles,
                      const BookSettings& settings)
{
    const LoadedFont font = loadFontFile(boardFontFile());
    if (!font.face)
        return fileMessage(boardFontFile(), "cannot load the book's font");
    const Paper paper = settings.letterPaper ? LetterPaper : A4Paper;
    std::string bytes;
    {
        const std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
            cairo_pdf_surface_create_for_stream(appendBytes, &bytes, paper.width, paper.height));
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Kelvar puzzles");
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "kelvar-puzzle");
        if (settings.createdAt) {
            const std::string date = isoTime(*settings.createdAt);
            cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
            cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
        }
        {
            const std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
            CairoCanvas canvas(context.get(), font.face.get());
            paintPages(context.get(), canvas, paper, puzzles, settings.perPage, false);
            paintPages(context.get(), canvas, paper, puzzles, settings.perPage * 2, true);
            if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS)
                return fileMessage(path,
                                   std::string("cannot write the book: ") + cairo_status_to_string(status));
        }
        cairo_surface_finish(surface.get());
        if (const cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
            return fileMessage(path, std::string("cannot write the book: ") + cairo_status_to_string(status));
    }
    const std::string_view piece(bytes);
    if (const std::optional<FileWriteFailure> written = writeFileSafely(path, {&piece, 1}))
        return fileMessage(path, "cannot write the book: " + written->reason);
    return {};
}

} // namespace kelvar
