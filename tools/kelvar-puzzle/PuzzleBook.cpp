// The book's pages through cairo's PDF surface, the sums in DejaVu Sans through FreeType.
#include "PuzzleBook.h"

#include "BookLibraries.h"
#include "PuzzleMessages.h"
#include "platform/WriteFileSafely.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <string_view>

#ifndef KELVAR_BOOK_FONT
#define KELVAR_BOOK_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace kelvar {

namespace {

constexpr double PointsPerMillimetre = 72.0 / 25.4;
constexpr double Margin = 15 * PointsPerMillimetre;
constexpr double CaptionSize = 9;
constexpr double CaptionGap = 6;   // below the caption's baseline, above the board
constexpr double SlotPadding = 12; // between boards
constexpr double ClueGrey = 0.78;

struct Paper {
    double width;
    double height;
};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct FontFaceDeleter {
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};

// The FreeType library and face that a cairo font face draws from; cairo may keep the font face
// in its caches past our last reference, so the font face owns them and frees them last.
struct FreeTypeFont {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FreeTypeFont() = default;
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;
    ~FreeTypeFont()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

const cairo_user_data_key_t FontOwnerKey{};

using FontFace = std::unique_ptr<cairo_font_face_t, FontFaceDeleter>;

// The font face of the font file, or why it could not be loaded.
FontFace loadFont(const char* file, std::string& failure)
{
    auto font = std::make_unique<FreeTypeFont>();
    if (FT_Init_FreeType(&font->library) != 0 || FT_New_Face(font->library, file, 0, &font->face) != 0) {
        failure = fileMessage(file, "cannot load the book's font");
        return nullptr;
    }
    FontFace face(cairo_ft_font_face_create_for_ft_face(font->face, 0));
    const cairo_status_t status =
        cairo_font_face_set_user_data(face.get(), &FontOwnerKey, font.get(), [](void* owner) {
            std::unique_ptr<FreeTypeFont>(static_cast<FreeTypeFont*>(owner));
        });
    if (status != CAIRO_STATUS_SUCCESS) {
        failure = cairo_status_to_string(status);
        return nullptr;
    }
    static_cast<void>(font.release()); // the font face owns it now
    return face;
}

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

struct Grid {
    int columns;
    int rows;
};

Grid gridOf(int perPage)
{
    return perPage <= 2   ? Grid{1, perPage}
           : perPage <= 8 ? Grid{2, (perPage + 1) / 2}
                          : Grid{3, (perPage + 2) / 3};
}

// The glyphs of a piece of text at one size, laid out from the origin, and the box they fill.
struct ShapedText {
    std::vector<cairo_glyph_t> glyphs;
    cairo_text_extents_t extents{};
};

// Texts of one font at one size, each shaped once and placed many times, gathered into one run of
// glyphs: a board's sums are one text object of the PDF, which keeps a book of thousands small.
class GlyphRun {
public:
    GlyphRun(cairo_t* context, double size) : cr_(context), size_(size) {}

    // The text centred on (x, y), the middle of its height.
    void addCentred(const std::string& text, double x, double y)
    {
        auto found = shaped_.find(text);
        if (found == shaped_.end())
            found = shaped_.emplace(text, shape(text)).first;
        const ShapedText& shaped = found->second;
        const double dx = x - shaped.extents.x_bearing - shaped.extents.width / 2;
        const double dy = y - shaped.extents.y_bearing - shaped.extents.height / 2;
        for (cairo_glyph_t glyph : shaped.glyphs) {
            glyph.x += dx;
            glyph.y += dy;
            glyphs_.push_back(glyph);
        }
    }

    void show()
    {
        cairo_set_font_size(cr_, size_);
        cairo_show_glyphs(cr_, glyphs_.data(), static_cast<int>(glyphs_.size()));
    }

private:
    ShapedText shape(const std::string& text)
    {
        cairo_set_font_size(cr_, size_);
        ShapedText shaped;
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        cairo_scaled_font_t* font = cairo_get_scaled_font(cr_);
        if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text.c_str(), -1, &glyphs, &count, nullptr, nullptr,
                                             nullptr) == CAIRO_STATUS_SUCCESS) {
            shaped.glyphs.assign(glyphs, glyphs + count);
            cairo_glyph_extents(cr_, glyphs, count, &shaped.extents);
        }
        cairo_glyph_free(glyphs);
        return shaped;
    }

    cairo_t* cr_;
    double size_;
    std::map<std::string, ShapedText> shaped_;
    std::vector<cairo_glyph_t> glyphs_;
};

class BookPainter {
public:
    BookPainter(cairo_t* context, cairo_font_face_t* font) : cr_(context) { cairo_set_font_face(cr_, font); }

    // At most CaptionSize, smaller where it would be wider than width.
    void caption(const std::string& text, double x, double baseline, double width)
    {
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_font_size(cr_, CaptionSize);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, text.c_str(), &extents);
        if (extents.x_advance > width)
            cairo_set_font_size(cr_, CaptionSize * width / extents.x_advance);
        cairo_move_to(cr_, x, baseline);
        cairo_show_text(cr_, text.c_str());
    }

    // The board with its top left corner at (x, y), cells of side s; with answers, the digits.
    void board(const SolutionGrid& grid, double x, double y, double s, bool answers)
    {
        const double line = std::max(0.4, s * 0.03);
        const double width = grid.columnCount * s, height = grid.rowCount * s;
        GlyphRun sums(cr_, s * 0.3);
        GlyphRun digits(cr_, s * 0.55);
        // Each row's runs of grey cells filled one by one, which the PDF holds as a short rectangle
        // each, where a path of several would be written out point by point.
        cairo_set_source_rgb(cr_, ClueGrey, ClueGrey, ClueGrey);
        for (int r = 0; r < grid.rowCount; ++r) {
            for (int c = 0; c < grid.columnCount;) {
                int end = c;
                while (end < grid.columnCount && grid.cellAt(r, end).kind != SolutionDigit)
                    ++end;
                if (end > c) {
                    cairo_rectangle(cr_, x + c * s, y + r * s, (end - c) * s, s);
                    cairo_fill(cr_);
                }
                c = end + 1;
            }
        }
        cairo_set_source_rgb(cr_, 0, 0, 0);
        for (int r = 0; r < grid.rowCount; ++r) {
            for (int c = 0; c < grid.columnCount; ++c) {
                const SolutionCell& cell = grid.cellAt(r, c);
                const double left = x + c * s, top = y + r * s;
                if (cell.kind == SolutionDigit) {
                    if (answers)
                        digits.addCentred(std::to_string(cell.digit), left + s / 2, top + s / 2);
                    continue;
                }
                if (cell.horzLength == 0 && cell.vertLength == 0)
                    continue;
                cairo_move_to(cr_, left, top);
                cairo_line_to(cr_, left + s, top + s);
                // Across in the upper right triangle, down in the lower left.
                if (cell.horzLength != 0)
                    sums.addCentred(std::to_string(cell.horzSum), left + s * 0.68, top + s * 0.32);
                if (cell.vertLength != 0)
                    sums.addCentred(std::to_string(cell.vertSum), left + s * 0.32, top + s * 0.72);
            }
        }
        for (int r = 1; r < grid.rowCount; ++r) {
            cairo_move_to(cr_, x, y + r * s);
            cairo_line_to(cr_, x + width, y + r * s);
        }
        for (int c = 1; c < grid.columnCount; ++c) {
            cairo_move_to(cr_, x + c * s, y);
            cairo_line_to(cr_, x + c * s, y + height);
        }
        cairo_set_line_width(cr_, line);
        cairo_stroke(cr_);
        cairo_set_line_width(cr_, line * 2.5);
        cairo_rectangle(cr_, x, y, width, height);
        cairo_stroke(cr_);
        sums.show();
        if (answers)
            digits.show();
    }

private:
    cairo_t* cr_;
};

// Pages of boards, perPage to a page, each under its caption in a slot of the page's grid.
void paintPages(cairo_t* cr, BookPainter& painter, const Paper& paper,
                const std::vector<BatchPuzzle>& puzzles, int perPage, bool answers)
{
    const Grid grid = gridOf(perPage);
    const double slotWidth = (paper.width - 2 * Margin) / grid.columns;
    const double slotHeight = (paper.height - 2 * Margin) / grid.rows;
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const int slot = static_cast<int>(k % static_cast<std::size_t>(perPage));
        const int row = slot / grid.columns; // the slot's row of the page's grid, counted from 0
        const double left = Margin + (slot % grid.columns) * slotWidth;
        const double top = Margin + row * slotHeight;
        const BatchPuzzle& puzzle = puzzles[k];
        painter.caption(answers ? "Solution " + std::to_string(k + 1) : bookCaption(k + 1, puzzle), left,
                        top + CaptionSize, slotWidth - SlotPadding);
        const SolutionGrid& board = puzzle.solution;
        const double boardTop = top + CaptionSize + CaptionGap;
        const double side = std::min((slotWidth - SlotPadding) / board.columnCount,
                                     (top + slotHeight - SlotPadding - boardTop) / board.rowCount);
        painter.board(board, left, boardTop, side, answers);
        if (slot == perPage - 1 || k + 1 == puzzles.size())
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
    std::string failure;
    const FontFace font = loadFont(KELVAR_BOOK_FONT, failure);
    if (!font)
        return failure;
    // 210 x 297 mm, or 8.5 x 11 inches.
    const Paper paper = settings.letterPaper ? Paper{612, 792} : Paper{595.276, 841.89};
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
            BookPainter painter(context.get(), font.get());
            paintPages(context.get(), painter, paper, puzzles, settings.perPage, false);
            paintPages(context.get(), painter, paper, puzzles, settings.perPage * 2, true);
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
