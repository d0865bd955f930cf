// One puzzle made from a request: the layout search with its restarts, or a fixed layout, the
// fills at the level, and the next layout when one has no puzzle of it. The job keeps its whole
// state between steps, so a front end can run it a slice at a time from its idle time, and a seed
// gives the same puzzle, reports and random state however the run is sliced.
#pragma once

#include "generation/DigitRatio.h"
#include "generation/FillingRepair.h"
#include "generation/LayoutGrid.h"
#include "generation/LayoutRestarts.h"
#include "generation/LayoutSearch.h"
#include "generation/PuzzleLevel.h"
#include "generation/RandomSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kelvar {

// Layouts in a row with no puzzle of the level before a job gives up: some, such as the
// smallest, have none at a level whatever the seed.
constexpr std::uint32_t LayoutsPerLevel = 100;

struct PuzzleRequest {
    std::uint16_t rows = 10;
    std::uint16_t columns = 10;
    LayoutSettings layout{50, 2, 9, 1};
    PuzzleLevel level = PuzzleLevel::Any;
    std::uint32_t seed = 0; // the first attempt's
    // Filled instead of a searched layout; copied, so it need not outlive the job. Its own rows
    // and columns count, not the request's.
    const LayoutGrid* fixedLayout = nullptr;
    // With retry a search stuck beyond its budget (see LayoutRestarts.h) starts again from the next
    // seed, and so does a layout with no puzzle of the level, up to LayoutsPerLevel of them (a
    // fixed layout whose rows always swap at once). Without it the seed's attempt is the only one.
    bool retry = true;
    // Fills made of each layout, from the continuing random sequence; the last is kept.
    std::uint32_t fills = 1;
};

enum class JobState : std::uint8_t { Working, Made, GivenUp, Stopped };

// Called at every progress report (before each forced decision of the layout search, every
// StepsPerReport steps of a repair, and between the fills of one layout) with the layout's digit
// and block counts; false pauses the job there: step returns Working and the next step goes on
// from that very point.
using JobReport = std::function<bool(std::uint16_t digits, std::uint16_t blocks)>;

class PuzzleJob {
public:
    explicit PuzzleJob(const PuzzleRequest& request);
    PuzzleJob(const PuzzleJob&) = delete;
    PuzzleJob& operator=(const PuzzleJob&) = delete;

    // Works until the job ends or a report pauses it; once ended, returns the end again.
    JobState step(const JobReport& report);
    // The next step returns Stopped; the layout stays as far as the search had decided it.
    void stop() { stopRequested_ = true; }

    // Where the job stands: the current attempt's seed, the attempts before it given up, its
    // layout (as far as decided), and the reports of its layout search alone.
    std::uint32_t seed() const { return schedule_.seed(); }
    std::uint32_t restarts() const { return schedule_.restarts(); }
    const LayoutGrid& layout() const { return *layout_; }
    std::uint64_t searchReports() const { return searchReports_; }
    // Whether the layout's search has completed; a fixed layout needs none.
    bool layoutComplete() const { return phase_ != Phase::Search; }
    // The random state as the job's draws have left it, at any point.
    const RandomSource& random() const { return random_; }

    // After Made: the solution of the last fill and its digit cells that differ from the layout's
    // plain filling; the layout, handed over once.
    SolutionGrid& solution() { return *filling_->result().solution; }
    std::uint16_t changed() const { return filling_->result().changed; }
    std::unique_ptr<LayoutGrid> takeLayout() { return std::move(layout_); }

private:
    enum class Phase : std::uint8_t { Search, Fill };

    void startAttempt();
    // Folds a search stuck beyond its budget or a layout given up into the next attempt.
    void restart();
    // Working when a report paused it; nothing when the next attempt has started.
    std::optional<JobState> fill(const JobReport& report);

    PuzzleRequest request_;
    std::unique_ptr<LayoutGrid> fixed_;
    DigitRatio ratio_;
    RestartSchedule schedule_;
    RandomSource random_;
    std::uint64_t budget_ = 0;
    std::uint64_t searchReports_ = 0;
    std::uint32_t layoutsGivenUp_ = 0;
    std::uint32_t fillsMade_ = 0;
    bool reportedBeforeFill_ = false;
    bool paused_ = false;
    bool stopRequested_ = false;
    JobState state_ = JobState::Working;
    Phase phase_ = Phase::Search;
    // The search works on layout_ and a filling reads it: declared after it, they go first.
    std::unique_ptr<LayoutGrid> layout_;
    std::unique_ptr<LayoutSearch> search_;
    std::unique_ptr<LevelFilling> filling_;
};

// Steps the job to its end with a report that never pauses, for the callers that wait for it.
JobState finishJob(PuzzleJob& job);

} // namespace kelvar
