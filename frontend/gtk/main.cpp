// kelvar: the game on a GTK desktop. Exits with 255 when the first New-puzzle dialog is
// cancelled, as the Windows program ends with -1.
#include "frontend/gtk/GtkCommandLine.h"
#include "frontend/gtk/GtkPlatform.h"
#include "shell/ShellState.h"
#include "shell/Startup.h"

#include <gtk/gtk.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

namespace {

// The default theme names an SVG and a PNG picture for each check and radio mark and takes the
// SVG while an SVG loader is installed; loading that loader and its libraries for the New-puzzle
// dialog's check box delays the dialog's first paint. The PNG pictures draw the same pixels. Above
// the theme, below a user's own style sheet.
void preferPngMarks()
{
    gchar* theme = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &theme, nullptr);
    const bool adwaita = theme && std::strcmp(theme, "Adwaita") == 0;
    g_free(theme);
    if (!adwaita)
        return;
    constexpr const char* css =
        "check:checked { -gtk-icon-source: -gtk-recolor(url('resource:///org/gtk/libgtk/"
        "theme/Adwaita/assets/check-symbolic.symbolic.png')); }\n"
        "check:indeterminate, radio:indeterminate { -gtk-icon-source: -gtk-recolor(url("
        "'resource:///org/gtk/libgtk/theme/Adwaita/assets/dash-symbolic.symbolic.png')); }\n"
        "radio:checked { -gtk-icon-source: -gtk-recolor(url('resource:///org/gtk/libgtk/"
        "theme/Adwaita/assets/bullet-symbolic.symbolic.png')); }\n";
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

// A font map that has loaded the default font: fontconfig's set-up and the first font take about
// as long again as GTK's theme, which this overlaps. The default map is per thread; the main
// thread takes this one over.
PangoFontMap* warmedFontMap()
{
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* description = pango_font_description_from_string("Sans 10");
    pango_font_metrics_unref(pango_context_get_metrics(context, description, nullptr));
    pango_font_description_free(description);
    g_object_unref(context);
    return map;
}

} // namespace

int main(int argc, char** argv)
{
    g_set_prgname("kelvar");
    const kelvar::CommandLine line = kelvar::readCommandLine(argc, argv);
    if (line.exitCode)
        return *line.exitCode;
    if (!gtk_init_check(&argc, &argv)) {
        const char* display = g_getenv("DISPLAY");
        std::fprintf(stderr, "kelvar: cannot open the display%s%s\n", display ? " " : "",
                     display ? display : "");
        return 1;
    }
    PangoFontMap* warmed = nullptr;
    std::thread warming([&warmed] { warmed = warmedFontMap(); });
    g_set_application_name("Kelvar");
    preferPngMarks();
    warming.join();
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(warmed));
    g_object_unref(warmed);
    kelvar::GtkPlatform platform(kelvar::defaultSettingsPath(), kelvar::defaultStateFolder());
    kelvar::ShellState shell(platform.services());
    platform.attach(shell);
    return kelvar::runProgram(
        shell, [&platform] { return platform.program.runMessageLoop(); }, line.file);
}
