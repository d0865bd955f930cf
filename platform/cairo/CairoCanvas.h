// The vector drawing through cairo, for PDF books and GTK's printing: sums and digits as runs of
// glyphs of one font face, each run one text object of a PDF.
#pragma once

#include "platform/print/VectorCanvas.h"

#include <cairo.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvar {

struct CairoFontFaceDeleter {
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
using CairoFontFace = std::unique_ptr<cairo_font_face_t, CairoFontFaceDeleter>;

// The face of a font file through FreeType, or why it could not be loaded.
struct LoadedFont {
    CairoFontFace face;
    std::string failure;
};
LoadedFont loadFontFile(const char* file);

// The board font's file (DejaVu Sans), as the build found it.
const char* boardFontFile();

class CairoCanvas : public VectorCanvas {
public:
    // Draws on context (not owned) in font.
    CairoCanvas(cairo_t* context, cairo_font_face_t* font);

    void fillBoxes(std::span<const VectorBox> boxes, double grey) override;
    void strokeLines(std::span<const VectorLine> lines, double width) override;
    void strokeBox(const VectorBox& box, double width) override;
    void showCentredTexts(std::span<const CentredText> texts, double size, double grey) override;
    double textAdvance(std::string_view text, double size) override;
    void showText(std::string_view text, VectorPoint start, double size) override;

private:
    // The glyphs of a text at a size, laid out from the origin, and the box their ink fills.
    struct ShapedText {
        std::vector<cairo_glyph_t> glyphs;
        cairo_text_extents_t extents{};
    };
    const ShapedText& shaped(const std::string& text, double size);

    cairo_t* cr_;
    std::map<std::pair<double, std::string>, ShapedText> shaped_; // each text shaped once per size
};

} // namespace kelvar
