// Program, status bar and clock over the main window and GLib.
#include "frontend/gtk/GtkProgram.h"

#include "frontend/gtk/EmbeddedResources.h"
#include "frontend/gtk/GtkMainWindow.h"
#include "frontend/gtk/GtkMenus.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <string>

namespace kelvar {

namespace {

constexpr int StatusPadding = 10;

} // namespace

bool GtkProgram::createMainWindow()
{
    // The group must exist before build, which adds keys only when there is one. It also makes the
    // order in which the next call's arguments are evaluated unimportant.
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
    // These labels belonged to an earlier bar, so the pointers are dropped without destroying
    // anything.
    otherParts_.clear();
    setText(0, text);
    return true;
}

bool GtkStatusLine::exists() const
{
    return window_.statusBar() != nullptr;
}

GtkWidget* GtkStatusLine::messageArea() const
{
    GtkWidget* bar = window_.statusBar();
    return bar ? gtk_statusbar_get_message_area(GTK_STATUSBAR(bar)) : nullptr;
}

void GtkStatusLine::setParts(std::span<const int> widths)
{
    GtkWidget* area = messageArea();
    // An empty list must stop here: the loop below would go on past the last label, as size() + 1
    // never gets down to 0.
    if (!area || widths.empty())
        return;
    // otherParts_ holds one label fewer than there are parts. Three widths such as 200, 80 and
    // RestOfTheBar need two labels: the message gets 200, the first label 80, and the second
    // expands.
    while (otherParts_.size() + 1 > widths.size()) {
        gtk_widget_destroy(otherParts_.back());
        otherParts_.pop_back();
    }
    while (otherParts_.size() + 1 < widths.size()) {
        GtkWidget* label = gtk_label_new("");
        gtk_label_set_xalign(GTK_LABEL(label), 0);
        gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
        gtk_box_pack_start(GTK_BOX(area), label, FALSE, FALSE, 0);
        gtk_widget_show(label);
        otherParts_.push_back(label);
    }
    // The message's own label is the area's first child.
    GList* children = gtk_container_get_children(GTK_CONTAINER(area));
    GtkWidget* first = children ? GTK_WIDGET(children->data) : nullptr;
    // Frees the list cells only; the widgets stay with the area.
    g_list_free(children);
    if (first) {
        // A request of -1 gives the width back to GTK, which undoes a fixed width from an earlier
        // call with more parts.
        gtk_widget_set_size_request(first, widths.size() > 1 ? widths[0] : -1, -1);
        gtk_widget_set_hexpand(first, widths.size() == 1);
    }
    for (std::size_t part = 1; part < widths.size(); ++part) {
        GtkWidget* label = otherParts_[part - 1];
        const bool rest = widths[part] == RestOfTheBar;
        gtk_widget_set_size_request(label, rest ? -1 : widths[part], -1);
        gtk_widget_set_hexpand(label, rest);
    }
}

void GtkStatusLine::setText(int part, std::string_view text)
{
    GtkWidget* bar = window_.statusBar();
    if (!bar || part < 0)
        return;
    if (part > 0) {
        // Part 2 is otherParts_[1]. Text for a part that setParts has not made is dropped.
        if (static_cast<std::size_t>(part) <= otherParts_.size())
            gtk_label_set_text(GTK_LABEL(otherParts_[static_cast<std::size_t>(part) - 1]),
                               std::string(text).c_str());
        return;
    }
    const guint context = gtk_statusbar_get_context_id(GTK_STATUSBAR(bar), "help");
    // The bar keeps a stack of messages for each context, so the old one is removed or every call
    // would add another.
    gtk_statusbar_remove_all(GTK_STATUSBAR(bar), context);
    message_ = text;
    gtk_statusbar_push(GTK_STATUSBAR(bar), context, message_.c_str());
    nameForScreenReaders();
}

// GTK names the bar after its message label, which no longer holds the line a reader needs when the
// line stands in the rows under it.
void GtkStatusLine::nameForScreenReaders()
{
    GtkWidget* bar = window_.statusBar();
    // Before any row has shown, GTK's own name is left alone. Once the rows are empty again the
    // name goes back to message_, which is why setText calls this too.
    if (!bar || !namedByProgram_)
        return;
    atk_object_set_name(gtk_widget_get_accessible(bar), (lowerLine_.empty() ? message_ : lowerLine_).c_str());
}

int GtkStatusLine::height() const
{
    return window_.statusBarHeight();
}

int GtkStatusLine::textWidth(std::string_view text) const
{
    GtkWidget* area = messageArea();
    GList* children = area ? gtk_container_get_children(GTK_CONTAINER(area)) : nullptr;
    GtkWidget* label = children ? GTK_WIDGET(children->data) : nullptr;
    g_list_free(children);
    // With no bar the width is 0, without padding. Otherwise a text 100 pixels wide gives 120.
    if (!label)
        return 0;
    PangoLayout* layout = gtk_widget_create_pango_layout(label, std::string(text).c_str());
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    // The bar's frame and the message area's margins, as GTK's default theme lays them out.
    return width + 2 * StatusPadding;
}

void GtkStatusLine::setLowerText(std::string_view text)
{
    window_.setLowerStatusText(text);
    lowerLine_ = text;
    std::replace(lowerLine_.begin(), lowerLine_.end(), '\n', ' ');
    // Stays set once a row has shown, so that clearing the rows still renames the bar and does not
    // leave the old line as its name.
    namedByProgram_ = namedByProgram_ || !lowerLine_.empty();
    nameForScreenReaders();
}

std::uint32_t MonotonicTickCount::ticks()
{
    // GLib counts microseconds. The cast keeps the low 32 bits, so the count starts again from 0
    // after about 49.7 days; unsigned differences stay right across that point.
    return static_cast<std::uint32_t>(g_get_monotonic_time() / 1000);
}

} // namespace kelvar
