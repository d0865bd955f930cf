// The cairo and FreeType calls that the book makes, each forwarded to the library loaded at its
// first use; the program itself links neither.
#include "BookLibraries.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace kelvar {

namespace {

// Owns one dlopen handle. A failed load is kept as text instead of thrown, so that
// bookLibrariesMissing can report it before any drawing starts.
class SharedLibrary {
public:
    // Never unmapped: at exit cairo's caches still hold the font, and a library's data that went
    // away would leave what it holds looking leaked.
    explicit SharedLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE))
    {
        // dlerror describes the latest failure and is cleared by reading it, so the text is copied
        // at once, before another dl call can replace it.
        if (!handle_)
            failure_ = dlerror();
    }
    // A copy would close the same handle a second time.
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary()
    {
        // With RTLD_NODELETE this gives back the reference but leaves the library mapped, so
        // pointers into it stay valid.
        if (handle_)
            dlclose(handle_);
    }

    // Null both for a library that failed to load and for a name it lacks, so the caller can
    // simply try the next library.
    void* symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
    const std::optional<std::string>& failure() const { return failure_; }

private:
    void* handle_;
    std::optional<std::string> failure_;
};

// Members load in this order, FreeType first. The dynamic loader keeps one copy of a library name,
// so a cairo that depends on this FreeType shares it, and faces can pass between the two.
struct BookLibraries {
    SharedLibrary freeType{"libfreetype.so.6"};
    SharedLibrary cairo{"libcairo.so.2"};
};

const BookLibraries& libraries()
{
    // Loaded by the first call, with threads that arrive meanwhile waiting for it. A failed load
    // is kept too: later calls see the same failure and do not try again.
    static const BookLibraries loaded;
    return loaded;
}

// The library's function of this name, of the type of the forwarding function Self.
template <auto Self> auto loaded(const char* name)
{
    // Each Self has its own static, so the lookup runs once per forwarded function and later calls
    // cost only a check. The name counts only in the first call and must be that of Self. If the
    // lookup throws, the static stays unset and the next call looks again.
    static const auto function = [name] {
        // The search covers only this handle's library and its dependencies, so it finds the real
        // function and not the forwarder of the same name, which would call itself without end.
        void* found = libraries().cairo.symbol(name);
        if (!found)
            found = libraries().freeType.symbol(name);
        // Also reached when a library did not load at all, since symbol then gives null; asking
        // bookLibrariesMissing first gives the clearer message.
        if (!found)
            throw std::runtime_error(std::string("the book's libraries lack ") + name);
        // dlsym gives an untyped address; the signature comes from the forwarder, which must agree
        // with the declaration in the library's header.
        return reinterpret_cast<decltype(Self)>(found);
    }();
    return function;
}

} // namespace

// Asking is what loads both libraries if nothing has yet. It tells only whether they opened; a
// function they lack shows up at its first call.
std::optional<std::string> bookLibrariesMissing()
{
    // FreeType is looked at first, so when both are missing the message names only FreeType's
    // failure.
    for (const SharedLibrary* library : {&libraries().freeType, &libraries().cairo})
        if (library->failure())
            return "--book needs " + *library->failure();
    return std::nullopt;
}

} // namespace kelvar

using kelvar::loaded;

extern "C" {

// From here on each function has the library's own name and C linkage, so ordinary calls in the
// program link to it. Its own address as template argument gives loaded both the type and a
// separate cached pointer. A new call needs its forwarder here, or the program does not link.
FT_Error FT_Init_FreeType(FT_Library* library)
{
    return loaded<&FT_Init_FreeType>("FT_Init_FreeType")(library);
}
FT_Error FT_New_Face(FT_Library library, const char* path, FT_Long index, FT_Face* face)
{
    return loaded<&FT_New_Face>("FT_New_Face")(library, path, index, face);
}
FT_Error FT_Done_Face(FT_Face face)
{
    return loaded<&FT_Done_Face>("FT_Done_Face")(face);
}
FT_Error FT_Done_FreeType(FT_Library library)
{
    return loaded<&FT_Done_FreeType>("FT_Done_FreeType")(library);
}

// The callback and closure go to cairo unchanged, and cairo calls the callback directly, up to the
// finish of the surface; the closure must live that long.
cairo_surface_t* cairo_pdf_surface_create_for_stream(cairo_write_func_t write, void* closure, double width,
                                                     double height)
{
    return loaded<&cairo_pdf_surface_create_for_stream>("cairo_pdf_surface_create_for_stream")(write, closure,
                                                                                               width, height);
}
void cairo_pdf_surface_set_metadata(cairo_surface_t* surface, cairo_pdf_metadata_t metadata, const char* utf8)
{
    loaded<&cairo_pdf_surface_set_metadata>("cairo_pdf_surface_set_metadata")(surface, metadata, utf8);
}
void cairo_surface_finish(cairo_surface_t* surface)
{
    loaded<&cairo_surface_finish>("cairo_surface_finish")(surface);
}
cairo_status_t cairo_surface_status(cairo_surface_t* surface)
{
    return loaded<&cairo_surface_status>("cairo_surface_status")(surface);
}
void cairo_surface_destroy(cairo_surface_t* surface)
{
    loaded<&cairo_surface_destroy>("cairo_surface_destroy")(surface);
}
cairo_t* cairo_create(cairo_surface_t* target)
{
    return loaded<&cairo_create>("cairo_create")(target);
}
void cairo_destroy(cairo_t* cr)
{
    loaded<&cairo_destroy>("cairo_destroy")(cr);
}
// Drawing calls return nothing; cairo keeps the first error in the context, so one look here after
// many calls is enough.
cairo_status_t cairo_status(cairo_t* cr)
{
    return loaded<&cairo_status>("cairo_status")(cr);
}
const char* cairo_status_to_string(cairo_status_t status)
{
    // The text belongs to cairo and is not freed by the caller; it stays readable because the
    // library is never unmapped.
    return loaded<&cairo_status_to_string>("cairo_status_to_string")(status);
}
void cairo_show_page(cairo_t* cr)
{
    loaded<&cairo_show_page>("cairo_show_page")(cr);
}
void cairo_set_source_rgb(cairo_t* cr, double red, double green, double blue)
{
    loaded<&cairo_set_source_rgb>("cairo_set_source_rgb")(cr, red, green, blue);
}
void cairo_set_line_width(cairo_t* cr, double width)
{
    loaded<&cairo_set_line_width>("cairo_set_line_width")(cr, width);
}
void cairo_move_to(cairo_t* cr, double x, double y)
{
    loaded<&cairo_move_to>("cairo_move_to")(cr, x, y);
}
void cairo_line_to(cairo_t* cr, double x, double y)
{
    loaded<&cairo_line_to>("cairo_line_to")(cr, x, y);
}
void cairo_rectangle(cairo_t* cr, double x, double y, double width, double height)
{
    loaded<&cairo_rectangle>("cairo_rectangle")(cr, x, y, width, height);
}
void cairo_fill(cairo_t* cr)
{
    loaded<&cairo_fill>("cairo_fill")(cr);
}
void cairo_stroke(cairo_t* cr)
{
    loaded<&cairo_stroke>("cairo_stroke")(cr);
}
// The cairo face refers to the FreeType face without owning it, so FT_Done_Face must wait until
// cairo has let go of its font.
cairo_font_face_t* cairo_ft_font_face_create_for_ft_face(FT_Face face, int load_flags)
{
    return loaded<&cairo_ft_font_face_create_for_ft_face>("cairo_ft_font_face_create_for_ft_face")(
        face, load_flags);
}
// The destroy callback runs when cairo drops the face, which may be later than the caller's own
// cairo_font_face_destroy because caches can hold it.
cairo_status_t cairo_font_face_set_user_data(cairo_font_face_t* face, const cairo_user_data_key_t* key,
                                             void* data, cairo_destroy_func_t destroy)
{
    return loaded<&cairo_font_face_set_user_data>("cairo_font_face_set_user_data")(face, key, data, destroy);
}
void cairo_font_face_destroy(cairo_font_face_t* face)
{
    loaded<&cairo_font_face_destroy>("cairo_font_face_destroy")(face);
}
void cairo_set_font_face(cairo_t* cr, cairo_font_face_t* face)
{
    loaded<&cairo_set_font_face>("cairo_set_font_face")(cr, face);
}
void cairo_set_font_size(cairo_t* cr, double size)
{
    loaded<&cairo_set_font_size>("cairo_set_font_size")(cr, size);
}
cairo_scaled_font_t* cairo_get_scaled_font(cairo_t* cr)
{
    return loaded<&cairo_get_scaled_font>("cairo_get_scaled_font")(cr);
}
// A glyph array that cairo allocates here is given back through cairo_glyph_free, so both must
// come from the same library.
cairo_status_t cairo_scaled_font_text_to_glyphs(cairo_scaled_font_t* scaled_font, double x, double y,
                                                const char* utf8, int utf8_len, cairo_glyph_t** glyphs,
                                                int* num_glyphs, cairo_text_cluster_t** clusters,
                                                int* num_clusters, cairo_text_cluster_flags_t* cluster_flags)
{
    return loaded<&cairo_scaled_font_text_to_glyphs>("cairo_scaled_font_text_to_glyphs")(
        scaled_font, x, y, utf8, utf8_len, glyphs, num_glyphs, clusters, num_clusters, cluster_flags);
}
void cairo_glyph_free(cairo_glyph_t* glyphs)
{
    loaded<&cairo_glyph_free>("cairo_glyph_free")(glyphs);
}
void cairo_glyph_extents(cairo_t* cr, const cairo_glyph_t* glyphs, int num_glyphs,
                         cairo_text_extents_t* extents)
{
    loaded<&cairo_glyph_extents>("cairo_glyph_extents")(cr, glyphs, num_glyphs, extents);
}
void cairo_show_glyphs(cairo_t* cr, const cairo_glyph_t* glyphs, int num_glyphs)
{
    loaded<&cairo_show_glyphs>("cairo_show_glyphs")(cr, glyphs, num_glyphs);
}
void cairo_show_text(cairo_t* cr, const char* utf8)
{
    loaded<&cairo_show_text>("cairo_show_text")(cr, utf8);
}
void cairo_text_extents(cairo_t* cr, const char* utf8, cairo_text_extents_t* extents)
{
    loaded<&cairo_text_extents>("cairo_text_extents")(cr, utf8, extents);
}

} // extern "C"
