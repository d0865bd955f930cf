#include "frontend/gtk/GtkCommandLine.h"

#include "resources/KelvarVersion.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <memory>

namespace kelvar {

namespace {

struct ContextFree {
    void operator()(GOptionContext* context) const { g_option_context_free(context); }
};

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};

} // namespace

CommandLine readCommandLine(int& argc, char**& argv)
{
    gboolean version = FALSE;
    GOptionEntry entries[] = {
        {"version", 0, 0, G_OPTION_ARG_NONE, &version, "Print the program's name and version", nullptr},
        {},
    };
    const std::unique_ptr<GOptionContext, ContextFree> context(g_option_context_new("[FILE]"));
    g_option_context_set_summary(context.get(),
                                 "Generates Cross Sums (Kakuro) puzzles and lets you play them.\n"
                                 "FILE, a saved game or a template, opens at start.");
    // GTK's options in the main group, so that --help lists them beside --version; the display
    // is opened after the line is read.
    GOptionGroup* gtk = gtk_get_option_group(FALSE);
    g_option_group_add_entries(gtk, entries);
    g_option_context_set_main_group(context.get(), gtk);
    GError* raw = nullptr;
    const bool parsed = g_option_context_parse(context.get(), &argc, &argv, &raw);
    const std::unique_ptr<GError, ErrorFree> error(raw);
    if (!parsed) {
        std::fprintf(stderr, "kelvar: %s\n", error ? error->message : "cannot read the command line");
        return {2, {}};
    }
    if (version) {
        std::puts("kelvar " KELVAR_VERSION);
        return {0, {}};
    }
    if (argc > 2) {
        std::fprintf(stderr, "kelvar: one file at most, not also %s\n", argv[2]);
        return {2, {}};
    }
    if (argc < 2)
        return {};
    // A relative name stays the same file after a file dialog has changed folders.
    GFile* file = g_file_new_for_commandline_arg(argv[1]);
    char* path = g_file_get_path(file);
    g_object_unref(file);
    CommandLine line{std::nullopt, std::string(path ? path : argv[1])};
    g_free(path);
    return line;
}

} // namespace kelvar
