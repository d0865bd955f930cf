// What a zoom change and a resize cost kelvar at 25 x 25 and 400 %: from the command (or the
// resize asked of the window manager) to the end of the board's last paint at its new size, with
// the window manager's answer between. The screen must hold a 2,600-pixel board. Prints the
// median and the maximum in ms.
//   zoom_bench [repetitions]
#include "board/BoardSetup.h"
#include "frontend/gtk/GtkPlatform.h"
#include "generation/PuzzleJob.h"
#include "resources/ResourceIds.h"
#include "shell/BoardZoom.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/ShellState.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace kelvar {
namespace {

using Time = std::chrono::steady_clock;

// The board's area as its last paint found it.
struct Paints {
    int count = 0;
    int width = 0;
    int height = 0;
};

gboolean painted(GtkWidget* area, cairo_t*, gpointer paints)
{
    auto* seen = static_cast<Paints*>(paints);
    ++seen->count;
    seen->width = gtk_widget_get_allocated_width(area);
    seen->height = gtk_widget_get_allocated_height(area);
    // FALSE lets the draw signal go on to other handlers, so counting does not alter the painting.
    return FALSE;
}

// Runs GTK's loop until done() holds after a paint, or 5 s have passed.
bool loopUntil(const Paints& paints, const std::function<bool()>& done)
{
    const auto deadline = Time::now() + std::chrono::seconds(5);
    // No count equals -1, so done() is tested after the first pass even without a new paint; a
    // state already reached returns at once instead of waiting out the 5 s.
    int seen = -1;
    while (Time::now() < deadline) {
        // Does not block, so the deadline is still checked when no event arrives.
        gtk_main_iteration_do(FALSE);
        if (paints.count != seen) {
            seen = paints.count;
            if (done())
                return true;
        }
    }
    return false;
}

// change(i) makes the i-th change and returns the test that tells when it has reached the screen.
// One run that times out ends the report without figures. At least one repetition is needed, since
// the median and maximum read from times.
void report(const char* name, int repetitions, Paints& paints,
            const std::function<std::function<bool()>(int)>& change)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        // Works off what the previous run left queued, so that it is not charged to this one.
        while (gtk_events_pending())
            gtk_main_iteration();
        // Taken before change(), so work done inside the command itself counts.
        const auto start = Time::now();
        const std::function<bool()> done = change(i);
        if (!loopUntil(paints, done)) {
            std::fprintf(stderr, "%s: no paint at the new size\n", name);
            return;
        }
        times.push_back(std::chrono::duration<double, std::milli>(Time::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // With an even count this is the upper middle value: for 50 runs, index 25, the 26th smallest.
    std::printf("%-28s median %8.3f ms   max %8.3f ms   (%zu runs)\n", name, times[times.size() / 2],
                times.back(), times.size());
    std::fflush(stdout);
}

int run(int repetitions)
{
    const std::string folder = std::string(g_get_tmp_dir()) + "/kelvar-zoom-bench";
    GtkPlatform platform(folder + ".ini", folder);
    ShellState shell(platform.services());
    // The shell is built from the platform's services and only then can the platform be given the
    // shell, so the two are joined in this order, before the window is made.
    platform.attach(shell);
    if (!platform.program.createMainWindow() || !createStatusBar(shell, "Ready", 1)) {
        std::fprintf(stderr, "the main window cannot be made\n");
        return 1;
    }
    PuzzleRequest request;
    request.rows = request.columns = 25;
    request.seed = 1;
    PuzzleJob job(request);
    finishJob(job);
    makeSolutionCurrent(shell.app, job.solution(), PuzzleLevel::Any);
    Paints paints;
    // Connected before the window is shown, so the first paint is seen as well. The handler keeps
    // a pointer to paints, which must live as long as the loop runs.
    g_signal_connect_after(platform.window.board(), "draw", G_CALLBACK(painted), &paints);
    platform.window.show();
    fitWindowToBoard(shell);
    const int cells = shell.app.currentBoard->columnCount;
    // Waits for 25 pixels per cell, 625 across for 25 cells, so the start-up paints stay out of
    // the first run.
    loopUntil(paints, [&] { return paints.width == cells * 25; });

    report("zoom 300 % <-> 400 %", repetitions, paints, [&](int i) -> std::function<bool()> {
        // Even runs go to 100 pixels per cell (2,500 across), odd ones to 75 (1,875), so each run
        // changes the size and its test cannot hold beforehand.
        const int side = cells * (i % 2 ? 75 : 100);
        onCommand(shell, i % 2 ? IDM_ZOOM_300 : IDM_ZOOM_400);
        // side is copied because the test is called after this lambda has returned.
        return [&paints, side] { return paints.width == side && paints.height >= side; };
    });
    // An even number of runs ends at 300 %, so 400 % is set again before fitting.
    onCommand(shell, IDM_ZOOM_400);
    loopUntil(paints, [&] { return paints.width == cells * 100; });
    onCommand(shell, IDM_FIT_TO_WINDOW);
    GtkWindow* window = GTK_WINDOW(platform.window.widget());
    const int width = cells * 100;
    int height = 0;
    // Each check also stores the window's height, which the resizes below start from.
    loopUntil(paints, [&] {
        int shownWidth = 0;
        gtk_window_get_size(window, &shownWidth, &height);
        return shownWidth == width;
    });
    report("resize at 400 %, fitted", repetitions, paints, [&](int i) -> std::function<bool()> {
        // The width alternates between 2,540 and 2,500. The extra 40 pixels are only 1.6 per cell,
        // and a run counts as done only while the fitted zoom reads 400 %.
        const int grow = i % 2 ? 0 : 40;
        gtk_window_resize(window, width + grow, height + grow);
        return [&paints, &shell, grow, width] {
            return paints.width == width + grow && shell.zoom.percent == 400;
        };
    });
    std::printf("at the end: %d %%\n", shell.zoom.percent);
    return 0;
}

} // namespace
} // namespace kelvar

int main(int argc, char** argv)
{
    if (!gtk_init_check(&argc, &argv))
        return 1;
    // GTK has already removed its own options from argv, so argv[1] is the count. Text that is not
    // a number gives 0 and, like a negative count, falls back to 50.
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 0;
    return kelvar::run(repetitions > 0 ? repetitions : 50);
}
