// Cairo's calls in the order a PDF keeps small: one fill per box, one stroke per path, one glyph
// run per text size.
#include "platform/cairo/CairoCanvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#ifndef KELVAR_BOARD_FONT
// Stands in when the build passes no KELVAR_BOARD_FONT of its own.
#define KELVAR_BOARD_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace kelvar {

namespace {

// The FreeType library and face that a cairo font face draws from; cairo may keep the font face
// in its caches past our last reference, so the font face owns them and frees them last.
struct FreeTypeFont {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FreeTypeFont() = default;
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;
    // The face goes first because FT_Done_FreeType also discards the faces its library still
    // holds. The null checks cover a font whose loading stopped part way.
    ~FreeTypeFont()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

// Cairo tells user data apart by the key's address, so the content stays empty and the object must
// have static lifetime.
const cairo_user_data_key_t FontOwnerKey{};

} // namespace

const char* boardFontFile()
{
    return KELVAR_BOARD_FONT;
}

LoadedFont loadFontFile(const char* file)
{
    auto font = std::make_unique<FreeTypeFont>();
    // The || skips FT_New_Face when the library did not start. On either failure font's destructor
    // releases whatever was made so far. Index 0 takes the first face of the file.
    if (FT_Init_FreeType(&font->library) != 0 || FT_New_Face(font->library, file, 0, &font->face) != 0)
        return {nullptr, "cannot load the font"};
    CairoFontFace face(cairo_ft_font_face_create_for_ft_face(font->face, 0));
    // Ties the FreeType objects to the cairo face: cairo calls the lambda when it destroys that
    // face, and the temporary unique_ptr there deletes the struct. If attaching fails the lambda
    // is not kept, so font must still be the owner; hence release() only after the status check.
    const cairo_status_t status =
        cairo_font_face_set_user_data(face.get(), &FontOwnerKey, font.get(), [](void* owner) {
            std::unique_ptr<FreeTypeFont>(static_cast<FreeTypeFont*>(owner));
        });
    if (status != CAIRO_STATUS_SUCCESS)
        return {nullptr, cairo_status_to_string(status)};
    static_cast<void>(font.release()); // the font face owns it now
    return {std::move(face), {}};
}

CairoCanvas::CairoCanvas(cairo_t* context, cairo_font_face_t* font) : cr_(context)
{
    // The face is set once, and the other methods change only the size. The keys of shaped_ hold
    // no face, so another face set on this context would leave stored layouts that no longer
    // match.
    cairo_set_font_face(cr_, font);
}

void CairoCanvas::fillBoxes(std::span<const VectorBox> boxes, double grey)
{
    cairo_set_source_rgb(cr_, grey, grey, grey);
    for (const VectorBox& box : boxes) {
        cairo_rectangle(cr_, box.left, box.top, box.width, box.height);
        cairo_fill(cr_);
    }
}

void CairoCanvas::strokeLines(std::span<const VectorLine> lines, double width)
{
    cairo_set_source_rgb(cr_, 0, 0, 0);
    for (const VectorLine& line : lines) {
        cairo_move_to(cr_, line.from.x, line.from.y);
        cairo_line_to(cr_, line.to.x, line.to.y);
    }
    // Each move_to began a new subpath, so this single stroke draws all the lines without joining
    // them.
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void CairoCanvas::strokeBox(const VectorBox& box, double width)
{
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_width(cr_, width);
    cairo_rectangle(cr_, box.left, box.top, box.width, box.height);
    cairo_stroke(cr_);
}

const CairoCanvas::ShapedText& CairoCanvas::shaped(const std::string& text, double size)
{
    // A reference returned from here stays valid while later texts are added, since inserting into
    // a std::map does not move its nodes.
    auto found = shaped_.find({size, text});
    if (found != shaped_.end())
        return found->second;
    // Must come before cairo_get_scaled_font, which builds its font from the context's current
    // size. A text found in the map returns above without setting the size, so callers cannot rely
    // on it being set.
    cairo_set_font_size(cr_, size);
    ShapedText shape;
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // With glyphs null, cairo allocates the array, which is freed below; -1 means the text ends at
    // its NUL. A text that fails here is stored without glyphs and adds nothing to a run.
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr_), 0, 0, text.c_str(), -1, &glyphs, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
        shape.glyphs.assign(glyphs, glyphs + count);
        cairo_glyph_extents(cr_, glyphs, count, &shape.extents);
    }
    cairo_glyph_free(glyphs);
    return shaped_.emplace(std::pair{size, text}, std::move(shape)).first->second;
}

void CairoCanvas::showCentredTexts(std::span<const CentredText> texts, double size, double grey)
{
    std::vector<cairo_glyph_t> run;
    for (const CentredText& text : texts) {
        const ShapedText& shape = shaped(text.text, size);
        // The bearings lead from the text's origin to the corner of its ink, so this centres the
        // ink and not the advance. With centre 50, bearing 1 and width 6, dx is 46 and the ink
        // spans 47 to 53.
        const double dx = text.centre.x - shape.extents.x_bearing - shape.extents.width / 2;
        const double dy = text.centre.y - shape.extents.y_bearing - shape.extents.height / 2;
        // A copy, so that the stored glyphs keep their positions from the origin for the next use.
        for (cairo_glyph_t glyph : shape.glyphs) {
            glyph.x += dx;
            glyph.y += dy;
            run.push_back(glyph);
        }
    }
    cairo_set_source_rgb(cr_, grey, grey, grey);
    // Needed even after shaped(), which leaves the size alone when it finds every text already
    // stored.
    cairo_set_font_size(cr_, size);
    cairo_show_glyphs(cr_, run.data(), static_cast<int>(run.size()));
}

double CairoCanvas::textAdvance(std::string_view text, double size)
{
    // A string_view need not end in a NUL, which cairo's text calls require.
    const std::string copy(text);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, copy.c_str(), &extents);
    return extents.x_advance;
}

void CairoCanvas::showText(std::string_view text, VectorPoint start, double size)
{
    const std::string copy(text);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_font_size(cr_, size);
    cairo_move_to(cr_, start.x, start.y);
    cairo_show_text(cr_, copy.c_str());
}

} // namespace kelvar
