// Program, status bar and clock over the main window and GLib.
#include "frontend/gtk/GtkProgram.h"

#include "frontend/gtk/EmbeddedResources.h"
#include "frontend/gtk/GtkMainWindow.h"
#include "frontend/gtk/GtkMenus.h"

#include <gtk/gtk.h>

namespace kelvar {

bool GtkProgram::createMainWindow()
{
    menus_.loadAccelerators();
    return window_.create(menus_.build(), menus_.accelerators(), resources_.iconPictures());
}

int GtkProgram::runMessageLoop()
{
    return window_.runLoop();
}

bool GtkStatusLine::create(std::string_view text)
{
    if (!window_.addStatusBar())
        return false;
    setText(text);
    return true;
}

bool GtkStatusLine::exists() const
{
    return window_.statusBar() != nullptr;
}

void GtkStatusLine::setText(std::string_view text)
{
    GtkWidget* bar = window_.statusBar();
    if (!bar)
        return;
    const guint context = gtk_statusbar_get_context_id(GTK_STATUSBAR(bar), "help");
    gtk_statusbar_remove_all(GTK_STATUSBAR(bar), context);
    gtk_statusbar_push(GTK_STATUSBAR(bar), context, std::string(text).c_str());
}

int GtkStatusLine::height() const
{
    return window_.statusBarHeight();
}

std::uint32_t MonotonicTickCount::ticks()
{
    return static_cast<std::uint32_t>(g_get_monotonic_time() / 1000);
}

} // namespace kelvar
