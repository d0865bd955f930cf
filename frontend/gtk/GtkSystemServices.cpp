// GLib timeouts and GTK's clipboard.
#include "frontend/gtk/GtkSystemServices.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <string>

namespace kelvar {

GtkTimers::~GtkTimers()
{
    // The sources hold raw pointers into running_, so they must go before the map does.
    for (const auto& [id, running] : running_)
        g_source_remove(running->source);
}

void GtkTimers::startTimer(TimerId id, std::uint32_t interval, std::function<void()> tick)
{
    // Starting a running id replaces its timer.
    stopTimer(id);
    auto running = std::make_unique<Running>();
    running->tick = std::move(tick);
    // An interval below 10 is raised to 10 milliseconds. The pointer stays good after the move
    // into the map, since only the unique_ptr moves.
    running->source = g_timeout_add(std::max<std::uint32_t>(interval, 10), onTimeout, running.get());
    running_[id] = std::move(running);
}

void GtkTimers::stopTimer(TimerId id)
{
    const auto found = running_.find(id);
    if (found == running_.end())
        return;
    // Removed before the erase frees the data it points to.
    g_source_remove(found->second->source);
    running_.erase(found);
}

gboolean GtkTimers::onTimeout(gpointer running)
{
    // A tick that stops its own timer frees it: the tick is copied out first.
    const std::function<void()> tick = static_cast<Running*>(running)->tick;
    // Nothing may read running after this call, as the tick may have stopped or restarted its
    // timer.
    tick();
    return G_SOURCE_CONTINUE;
}

void GtkClipboard::setText(std::string_view text)
{
    const std::string copy(text);
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), copy.c_str(),
                           static_cast<gint>(copy.size()));
}

} // namespace kelvar
