// The GTK timers tick from GLib's loop until stopped, and the clipboard holds the text set.
#include "GtkTestSupport.h"

#include "frontend/gtk/GtkSystemServices.h"

#include <gtk/gtk.h>

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Runs GLib's loop for about milliseconds, or until done holds.
void runLoop(
    int milliseconds, const std::function<bool()>& done = [] { return false; })
{
    const gint64 end = g_get_monotonic_time() + milliseconds * 1000;
    while (!done() && g_get_monotonic_time() < end)
        g_main_context_iteration(nullptr, FALSE);
}

TEST(GtkTimersTest, TickUntilStoppedAndEachIdKeepsItsOwnTimer)
{
    if (!gtkStarted())
        GTEST_SKIP() << "no X display";
    GtkTimers timers;
    int first = 0, second = 0;
    timers.startTimer(1, 10, [&] {
        if (++first == 3)
            timers.stopTimer(1); // from inside its own tick
    });
    timers.startTimer(2, 10, [&] { ++second; });
    runLoop(2000, [&] { return first == 3 && second >= 5; });
    EXPECT_EQ(first, 3);
    EXPECT_GE(second, 5);
    timers.stopTimer(2);
    const int stoppedAt = second;
    runLoop(100);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, stoppedAt);
}

TEST(GtkClipboardTest, HoldsTheTextSet)
{
    if (!gtkStarted())
        GTEST_SKIP() << "no X display";
    GtkClipboard clipboard;
    clipboard.setText("Across 23 in 3: 689");
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Across 23 in 3: 689");
    g_free(text);
}

} // namespace
} // namespace kelvar
