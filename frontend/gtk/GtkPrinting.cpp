// The sheets are drawn in "draw-page" in points on the whole paper, so that the margins are the
// layout's, as on every program.
#include "frontend/gtk/GtkPrinting.h"

#include "platform/cairo/CairoCanvas.h"
#include "platform/print/PrintLayout.h"

namespace kelvar {

namespace {

struct GObjectDeleter {
    // Lets unique_ptr release the print operation on every way out of print.
    void operator()(gpointer object) const { g_object_unref(object); }
};

// What the operation's signals draw from.
struct PrintRun {
    const PrintDocument& document;
    CairoFontFace font;
};

void drawPage(GtkPrintOperation*, GtkPrintContext* context, gint page, gpointer data)
{
    PrintRun& run = *static_cast<PrintRun*>(data);
    CairoCanvas canvas(gtk_print_context_get_cairo_context(context), run.font.get());
    // Both sizes are in points of the full sheet because print sets that unit and full page use;
    // A4 comes to about 595 by 842. GTK counts pages from 0, and the 1 must match the one given to
    // sheetCount.
    const Paper paper{gtk_print_context_get_width(context), gtk_print_context_get_height(context)};
    drawSheet(canvas, paper, run.document.pages, 1, static_cast<std::size_t>(page));
}

// DejaVu Sans from its file, as the books have it; where it is missing, what fontconfig gives.
CairoFontFace boardFont()
{
    LoadedFont loaded = loadFontFile(boardFontFile());
    // The face is a member of a local, so it must be moved out explicitly.
    if (loaded.face)
        return std::move(loaded.face);
    return CairoFontFace(
        cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL));
}

} // namespace

GtkPrinter::~GtkPrinter()
{
    if (settings_)
        g_object_unref(settings_);
}

void GtkPrinter::print(const PrintDocument& document, PrintDone done)
{
    const std::unique_ptr<GtkPrintOperation, GObjectDeleter> operation(gtk_print_operation_new());
    GtkPrintOperation* op = operation.get();
    gtk_print_operation_set_job_name(op, document.title.c_str());
    gtk_print_operation_set_n_pages(op, static_cast<gint>(sheetCount(document.pages.size(), 1)));
    gtk_print_operation_set_use_full_page(op, TRUE);
    gtk_print_operation_set_unit(op, GTK_UNIT_POINTS);
    if (settings_)
        gtk_print_operation_set_print_settings(op, settings_);
    // Lives on this stack frame while the signal holds its address, which works because
    // gtk_print_operation_run returns only when the operation is over.
    PrintRun run{document, boardFont()};
    g_signal_connect(op, "draw-page", G_CALLBACK(drawPage), &run);
    GtkPrintOperationAction action = GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG;
    if (exportPath) {
        gtk_print_operation_set_export_filename(op, exportPath->c_str());
        action = GTK_PRINT_OPERATION_ACTION_EXPORT;
    }
    GError* error = nullptr;
    const GtkPrintOperationResult result = gtk_print_operation_run(op, action, window_.owner(), &error);
    if (result == GTK_PRINT_OPERATION_RESULT_ERROR) {
        // The reason is copied before the error that owns the text is freed.
        const std::string reason = error ? error->message : "";
        g_clear_error(&error);
        done(reason);
        return;
    }
    if (result == GTK_PRINT_OPERATION_RESULT_APPLY) {
        // Only an applied run replaces the kept settings; a cancelled one leaves the earlier
        // choices. The operation owns the settings it returns, so a reference is taken before it
        // goes. If they are the same object as the old ones, the operation's own reference keeps
        // them alive through the unref.
        if (settings_)
            g_object_unref(settings_);
        settings_ = GTK_PRINT_SETTINGS(g_object_ref(gtk_print_operation_get_print_settings(op)));
    }
    // A cancelled dialog also ends here, so the caller sees it as no error.
    done(std::nullopt);
}

} // namespace kelvar
