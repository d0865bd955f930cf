// The timers over GLib's main loop and the clipboard over GTK's.
#pragma once

#include "platform/Clipboard.h"
#include "platform/Timers.h"

#include <glib.h>

#include <map>
#include <memory>

namespace kelvar {

class GtkTimers : public Timers {
public:
    GtkTimers() = default;
    ~GtkTimers() override;
    GtkTimers(const GtkTimers&) = delete;
    GtkTimers& operator=(const GtkTimers&) = delete;

    void startTimer(TimerId id, std::uint32_t interval, std::function<void()> tick) override;
    void stopTimer(TimerId id) override;

private:
    // One running timer: its GLib source and its tick, at a fixed address for the source's data.
    struct Running {
        guint source = 0;
        std::function<void()> tick;
    };
    static gboolean onTimeout(gpointer running);

    std::map<TimerId, std::unique_ptr<Running>> running_;
};

// The CLIPBOARD selection, which GTK offers for as long as the program runs.
class GtkClipboard : public Clipboard {
public:
    void setText(std::string_view text) override;
};

} // namespace kelvar
