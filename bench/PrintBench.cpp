// The first printed sheet of a 25 x 25 board with an entry or marks in every digit cell (the goal:
// under 200 ms to the first page): into cairo's PDF surface (GTK's print and export), into an
// image as GTK's preview shows it at 96 dpi, and as the page's SVG; the font loaded each time, as
// each print does.
#include "platform/cairo/CairoCanvas.h"
#include "platform/print/PrintLayout.h"
#include "platform/print/SvgCanvas.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>

#include <string>

namespace kelvar {
namespace {

PrintDocument fullBoard()
{
    PrintBoard board{25, 25, {}};
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 25; ++c) {
            if (r == 0 || c == 0 || (r * 7 + c * 3) % 11 == 0)
                board.cells.push_back({PrintCellKind::Clue, 23, 17});
            else if ((r + c) % 2)
                board.cells.push_back(
                    {PrintCellKind::Digit, 0, 0, static_cast<std::uint8_t>(1 + (r * c) % 9)});
            else
                board.cells.push_back({PrintCellKind::Digit, 0, 0, 0, 0x1ff});
        }
    return {"Kelvar puzzle", {{"Kelvar puzzle  25 x 25  Hard", board}}};
}

cairo_status_t discard(void*, const unsigned char*, unsigned int)
{
    return CAIRO_STATUS_SUCCESS;
}

void drawFirstSheet(cairo_surface_t* surface, const PrintDocument& document, double scale)
{
    const LoadedFont font = loadFontFile(boardFontFile());
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    CairoCanvas canvas(cr, font.face.get());
    drawSheet(canvas, A4Paper, document.pages, 1, 0);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
}

void BM_FirstSheetPdf(benchmark::State& state)
{
    const PrintDocument document = fullBoard();
    for (auto _ : state) {
        cairo_surface_t* surface =
            cairo_pdf_surface_create_for_stream(discard, nullptr, A4Paper.width, A4Paper.height);
        drawFirstSheet(surface, document, 1);
        cairo_surface_destroy(surface);
    }
}
BENCHMARK(BM_FirstSheetPdf)->Unit(benchmark::kMillisecond);

void BM_FirstSheetPreview(benchmark::State& state)
{
    const PrintDocument document = fullBoard();
    constexpr double Scale = 96.0 / 72;
    for (auto _ : state) {
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(A4Paper.width * Scale),
                                       static_cast<int>(A4Paper.height * Scale));
        drawFirstSheet(surface, document, Scale);
        cairo_surface_destroy(surface);
    }
}
BENCHMARK(BM_FirstSheetPreview)->Unit(benchmark::kMillisecond);

void BM_FirstSheetSvg(benchmark::State& state)
{
    const PrintDocument document = fullBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(documentSvgs(document, A4Paper));
}
BENCHMARK(BM_FirstSheetSvg)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvar

BENCHMARK_MAIN();
