// What the New-puzzle dialog's pump costs a generation run: fixed seeds, each run alone (the search
// with its restarts and buildSolution, with a progress callback that only counts) and through the
// real dialog, started by itself at its first paint, with a tick count that answers the seed at
// the run's start and then moves on in real time, so that both make the same search and the dialog
// pumps and moves its bar as often as in the program. Prints the medians over repeated runs.
//   dialog_pump_bench [repetitions]
#include "frontend/win32/Win32Platform.h"
#include "generation/PuzzleJob.h"
#include "shell/NewPuzzleDialog.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace kelvar {
namespace {

using Time = std::chrono::steady_clock;

struct PumpCase {
    const char* name;
    std::uint16_t rows;
    std::uint16_t columns;
    std::uint16_t ratio;
    std::vector<std::uint32_t> seeds;
    int repetitions;
};

// Field sizes 2 to 9 and No Lakes, as the dialog first shows them. The last case's seed searches
// for about a million reports before it finishes on its own; with the restarts, seed 9 makes the
// puzzle.
const std::vector<PumpCase> pumpCases = {
    {"10x10 defaults", 10, 10, 50, {1, 2, 3}, 21},
    {"20x20 defaults", 20, 20, 50, {1, 2, 4}, 21},
    {"25x25 ratio 50", 25, 25, 50, {1, 2, 5}, 21},
    {"25x25 ratio 50, seed 8", 25, 25, 50, {8}, 21},
};
constexpr std::uint16_t MinField = 2;
constexpr std::uint16_t MaxField = 9;
constexpr bool NoLakes = true;

// One dialog run: when its search started and ended, its progress reports, and the time the
// dialog's controls took during the search.
struct RunMarks {
    std::optional<Time::time_point> searchStart;
    std::optional<Time::time_point> searchEnd;
    std::uint32_t reports = 0;
    Time::duration pumping{};
    Time::duration barUpdates{};
    std::uint32_t barUpdateCount = 0;

    bool searching() const { return searchStart && !searchEnd; }
};

// A tick count that answers the seed at the run's first reading, before its search, and then the
// seed plus the real milliseconds since; the run reads it again at every progress report.
class SeedClock : public TickCount {
public:
    explicit SeedClock(RunMarks& marks) : marks_(marks) {}

    std::uint32_t ticks() override
    {
        if (!marks_.searchStart) {
            marks_.searchStart = Time::now();
            return seed;
        }
        ++marks_.reports;
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(Time::now() - *marks_.searchStart);
        return seed + static_cast<std::uint32_t>(elapsed.count());
    }

    std::uint32_t seed = 1;

private:
    RunMarks& marks_;
};

// The real Cell menu; the first change to it after the search has started marks its end, since the
// new board reports its active cell as soon as the layout is filled.
class MarkingMenu : public Menu {
public:
    MarkingMenu(Menu& menu, RunMarks& marks) : menu_(menu), marks_(marks) {}

    void setItemChecked(CommandId command, bool checked) override
    {
        mark();
        menu_.setItemChecked(command, checked);
    }
    void setItemGrayed(CommandId command, bool grayed) override
    {
        mark();
        menu_.setItemGrayed(command, grayed);
    }
    bool isItemChecked(CommandId command) const override { return menu_.isItemChecked(command); }
    void popUp(Point screen, TrackButton button) override { menu_.popUp(screen, button); }

private:
    void mark()
    {
        if (marks_.searching())
            marks_.searchEnd = Time::now();
    }

    Menu& menu_;
    RunMarks& marks_;
};

// The real dialog's controls, with the pump and the progress bar's updates timed during a search
// (a reading of the clock costs about 0.1 microseconds under Wine, next to the pump's 50).
class TimedControls : public DialogControls {
public:
    TimedControls(DialogControls& controls, RunMarks& marks) : controls_(controls), marks_(marks) {}

    void setTrackbarRange(ControlId trackbar, std::uint16_t minimum, std::uint16_t maximum) override
    {
        controls_.setTrackbarRange(trackbar, minimum, maximum);
    }
    void setTrackbarPosition(ControlId trackbar, int position) override
    {
        controls_.setTrackbarPosition(trackbar, position);
    }
    int trackbarPosition(ControlId trackbar) const override { return controls_.trackbarPosition(trackbar); }
    void setProgressRange(ControlId bar, std::uint16_t maximum) override
    {
        controls_.setProgressRange(bar, maximum);
    }
    void setProgressPosition(ControlId bar, int position) override
    {
        if (!marks_.searching()) {
            controls_.setProgressPosition(bar, position);
            return;
        }
        const auto start = Time::now();
        controls_.setProgressPosition(bar, position);
        marks_.barUpdates += Time::now() - start;
        ++marks_.barUpdateCount;
    }
    void setChecked(ControlId box, bool checked) override { controls_.setChecked(box, checked); }
    bool isChecked(ControlId box) const override { return controls_.isChecked(box); }
    void setNumber(ControlId control, int value) override { controls_.setNumber(control, value); }
    void setText(ControlId control, std::string_view text) override { controls_.setText(control, text); }
    std::string text(ControlId control) const override { return controls_.text(control); }
    void reserveRoomForText(ControlId control, std::string_view text) override
    {
        controls_.reserveRoomForText(control, text);
    }
    void enable(ControlId control, bool enabled) override { controls_.enable(control, enabled); }
    void end(int result) override { controls_.end(result); }
    void runWhileIdle() override { controls_.runWhileIdle(); }
    void sendCommand(ControlId id) override { controls_.sendCommand(id); }

private:
    DialogControls& controls_;
    RunMarks& marks_;
};

// The real dialogs, whose controls the shell reaches through TimedControls.
class TimedDialogs : public ModalDialogs {
public:
    TimedDialogs(ModalDialogs& dialogs, RunMarks& marks) : dialogs_(dialogs), marks_(marks) {}

    // The Win32 dialogs complete before they return, so the controls can live in this frame.
    void runDialog(DialogId id, DialogEvents events, DialogDone done) override
    {
        std::optional<TimedControls> timed;
        DialogEvents timedEvents = events;
        timedEvents.initialize = [&](DialogControls& controls) {
            timed.emplace(controls, marks_);
            if (events.initialize)
                events.initialize(*timed);
        };
        // The messages' turns are the time between two slices of the run.
        std::optional<Time::time_point> sliceEnd;
        timedEvents.idle = [&] {
            if (sliceEnd)
                marks_.pumping += Time::now() - *sliceEnd;
            const bool more = events.idle && events.idle();
            sliceEnd = more ? std::optional(Time::now()) : std::nullopt;
            return more;
        };
        dialogs_.runDialog(id, std::move(timedEvents), std::move(done));
    }
    void runDocumentDialog(DialogId id, ControlId view, const HelpDocument& document, DialogEvents events,
                           DialogDone done) override
    {
        dialogs_.runDocumentDialog(id, view, document, std::move(events), std::move(done));
    }

private:
    ModalDialogs& dialogs_;
    RunMarks& marks_;
};

ShellPlatform timedServices(const ShellPlatform& services, ModalDialogs& dialogs, Menu& cellMenu)
{
    return {services.program,      services.mainWindow,   cellMenu,
            services.settingsMenu, services.statusBar,    dialogs,
            services.fileDialogs,  services.messageBoxes, services.keys,
            services.settings,     services.clock,        services.resources,
            services.imageLists,   services.gameMenu,     services.timers,
            services.clipboard,    services.calendar,     services.stateFiles,
            services.printer};
}

double milliseconds(Time::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Alone {
    double milliseconds;
    std::uint32_t reports;
    LayoutGrid layout;
};

Alone runAlone(const PumpCase& c, std::uint32_t seed)
{
    PuzzleRequest request;
    request.rows = c.rows;
    request.columns = c.columns;
    request.layout = {c.ratio, MinField, MaxField, NoLakes};
    request.seed = seed;
    PuzzleJob job(request);
    std::uint32_t reports = 0;
    const auto start = Time::now();
    job.step([&](std::uint16_t, std::uint16_t) {
        ++reports;
        return true;
    });
    const auto stop = Time::now();
    return {milliseconds(stop - start), reports, std::move(*job.takeLayout())};
}

bool sameLayout(const LayoutGrid& a, const LayoutGrid& b)
{
    return std::equal(a.cells.begin(), a.cells.end(), b.cells.begin(), b.cells.end(),
                      [](const LayoutCell& x, const LayoutCell& y) { return x.kind == y.kind; });
}

void storeCaseSettings(SettingsStore& store, const PumpCase& c)
{
    const std::unique_ptr<SettingsKey> key = store.createForWriting();
    if (!key) {
        std::fprintf(stderr, "the settings key cannot be written\n");
        std::exit(1);
    }
    GenerationSettings settings;
    settings.ratio = c.ratio;
    settings.minFieldSize = MinField;
    settings.maxFieldSize = MaxField;
    settings.rows = c.rows;
    settings.columns = c.columns;
    settings.noLakes = NoLakes;
    writeGenerationSettings(settings, *key);
}

// Dispatches what the hidden main window was sent while the dialog ended, so that every dialog
// starts from an empty queue.
void handleWaitingMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// The times of one seed's runs in milliseconds, or their sums over a case's seeds.
struct Figures {
    double alone = 0;
    double inDialog = 0; // the same search and fill in the dialog
    double pumping = 0;
    double barUpdates = 0;
    double wholeDialog = 0; // from opening to the end with OK
    std::uint32_t reports = 0;
    std::uint32_t barUpdateCount = 0;

    Figures& operator+=(const Figures& other)
    {
        alone += other.alone;
        inDialog += other.inDialog;
        pumping += other.pumping;
        barUpdates += other.barUpdates;
        wholeDialog += other.wholeDialog;
        reports += other.reports;
        barUpdateCount += other.barUpdateCount;
        return *this;
    }
};

class PumpBench {
public:
    PumpBench()
    {
        platform_.program.setWindowData(&windowData_);
        if (!platform_.program.registerMainWindowClass() || !platform_.program.createMainWindow()) {
            std::fprintf(stderr, "the main window cannot be made\n");
            std::exit(1);
        }
    }

    void run(const PumpCase& c, int repetitions);

private:
    Figures runSeed(const PumpCase& c, std::uint32_t seed);

    Win32Platform platform_{GetModuleHandleA(nullptr)};
    RunMarks marks_;
    SeedClock clock_{marks_};
    MarkingMenu cellMenu_{platform_.cellMenu, marks_};
    TimedDialogs dialogs_{platform_.dialogs, marks_};
    ShellState shell_{timedServices(platform_.services(clock_), dialogs_, cellMenu_)};
    MainWindowData windowData_{shell_};
};

Figures PumpBench::runSeed(const PumpCase& c, std::uint32_t seed)
{
    const Alone alone = runAlone(c, seed);
    // The old board goes first, outside the timing, as at start-up.
    shell_.app.currentBoard.reset();
    handleWaitingMessages();
    marks_ = RunMarks{};
    clock_.seed = seed;
    const auto open = Time::now();
    bool ok = false; // the dialog completes before the call returns
    showNewPuzzleDialog(shell_, true, [&ok](bool made) { ok = made; });
    const auto closed = Time::now();
    if (!ok || !marks_.searchEnd || marks_.reports != alone.reports ||
        !sameLayout(*shell_.app.currentLayout, alone.layout)) {
        std::fprintf(stderr, "%s, seed %u: the dialog's run differs from the run alone\n", c.name, seed);
        std::exit(1);
    }
    return {alone.milliseconds,           milliseconds(*marks_.searchEnd - *marks_.searchStart),
            milliseconds(marks_.pumping), milliseconds(marks_.barUpdates),
            milliseconds(closed - open),  alone.reports,
            marks_.barUpdateCount};
}

void PumpBench::run(const PumpCase& c, int repetitions)
{
    storeCaseSettings(shell_.platform.settings, c);
    std::vector<Figures> perPuzzle;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        Figures sum;
        for (std::uint32_t seed : c.seeds)
            sum += runSeed(c, seed);
        perPuzzle.push_back(sum);
    }
    const double puzzles = static_cast<double>(c.seeds.size());
    auto medianOf = [&](double Figures::*field) {
        std::vector<double> values;
        for (const Figures& figures : perPuzzle)
            values.push_back(figures.*field / puzzles);
        return median(values);
    };
    const double alone = medianOf(&Figures::alone), inDialog = medianOf(&Figures::inDialog);
    const double pumping = medianOf(&Figures::pumping), barUpdates = medianOf(&Figures::barUpdates);
    // The counts are the same in every repetition.
    const double reports = perPuzzle.front().reports / puzzles;
    const double barUpdateCount = perPuzzle.front().barUpdateCount / puzzles;
    std::printf("%-22s %8.0f %8.0f %10.3f %10.3f %10.3f %5.1f%% %10.3f %5.1f%% %10.3f\n", c.name, reports,
                barUpdateCount, alone, inDialog, pumping, 100 * pumping / inDialog, barUpdates,
                100 * barUpdates / inDialog, medianOf(&Figures::wholeDialog));
    std::fflush(stdout);
}

} // namespace
} // namespace kelvar

int main(int argc, char** argv)
{
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 0;
    kelvar::PumpBench bench;
    std::printf("Per puzzle, medians in ms. alone: generateLayout and buildSolution; in dialog: the same\n"
                "search and fill in the New-puzzle dialog, of which pumping and bar (its progress bar's\n"
                "updates); whole: the dialog from opening to its end with OK.\n\n");
    std::printf("%-22s %8s %8s %10s %10s %17s %17s %10s\n", "case", "reports", "bar", "alone", "in dialog",
                "pumping", "bar", "whole");
    for (const kelvar::PumpCase& c : kelvar::pumpCases)
        bench.run(c, repetitions > 0 ? repetitions : c.repetitions);
    return 0;
}
