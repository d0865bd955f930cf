// The puzzle job's attempts and steps; see PuzzleJob.h.
#include "generation/PuzzleJob.h"

#include <limits>
#include <optional>

namespace kelvar {

namespace {

std::uint16_t cellCountOf(const PuzzleRequest& request)
{
    // A fixed layout counts by its own cells, since the request's rows and columns are ignored for
    // it.
    return request.fixedLayout ? request.fixedLayout->cellCount
                               : static_cast<std::uint16_t>(request.rows * request.columns);
}

} // namespace

PuzzleJob::PuzzleJob(const PuzzleRequest& request)
    : request_(request), ratio_(request.layout.percentage), schedule_(request.seed, cellCountOf(request))
{
    if (request.fixedLayout)
        fixed_ = std::make_unique<LayoutGrid>(request.fixedLayout->patternCopy());
    // From here on fixed_ alone tells whether the layout is fixed; clearing the copied pointer
    // keeps the job from holding one that the caller may let die.
    request_.fixedLayout = nullptr;
    startAttempt();
}

void PuzzleJob::startAttempt()
{
    // Both work on the grid that layout_ owns, so they must go before layout_ is replaced below.
    search_.reset();
    filling_.reset();
    random_.seed(schedule_.seed());
    searchReports_ = 0;
    fillsMade_ = 0;
    // Without retry the report count never reaches this limit, so the search runs on until it
    // completes.
    budget_ = request_.retry ? schedule_.budget() : std::numeric_limits<std::uint64_t>::max();
    if (fixed_) {
        layout_ = std::make_unique<LayoutGrid>(fixed_->patternCopy());
        for (const LayoutCell& cell : layout_->cells)
            ++(cell.kind == LayoutDigit ? layout_->digitCount : layout_->blockCount);
        phase_ = Phase::Fill;
        return;
    }
    layout_ = std::make_unique<LayoutGrid>(request_.rows, request_.columns);
    const LayoutSettings& settings = request_.layout;
    layout_->startSearch(settings.minFieldSize, settings.maxFieldSize, settings.noLakes, settings.symmetric);
    // An empty grid has nothing to decide (and no cell for the first free choice).
    if (layout_->cellCount == 0) {
        layout_->endSearch();
        phase_ = Phase::Fill;
        return;
    }
    search_ = std::make_unique<LayoutSearch>(*layout_);
    phase_ = Phase::Search;
}

void PuzzleJob::restart()
{
    schedule_.restart();
    startAttempt();
}

JobState PuzzleJob::step(const JobReport& report)
{
    if (state_ != JobState::Working)
        return state_;
    // Checked before any work, so a paused search gets abandon() rather than another run, which
    // would make the waiting decision.
    if (stopRequested_) {
        if (search_)
            search_->abandon();
        return state_ = JobState::Stopped;
    }
    paused_ = false;
    // The report is asked first, so that a pause at the budget's last report still wins.
    const ProgressCallback searchReport = [&](std::uint16_t digits, std::uint16_t blocks) {
        // Counted before asking, and a resumed search does not report the waiting decision again,
        // so slicing leaves the count unchanged.
        ++searchReports_;
        if (!report(digits, blocks)) {
            paused_ = true;
            return false;
        }
        return searchReports_ < budget_;
    };
    for (;;) {
        if (phase_ == Phase::Fill) {
            if (const std::optional<JobState> end = fill(report))
                return *end;
            continue;
        }
        // Must come before run(), which would first make the waiting decision. With a budget of
        // 50, report 50 ends the run; the restart follows at once, or in the next step if that
        // report also paused.
        if (searchReports_ >= budget_) {
            restart();
            continue;
        }
        if (!search_->run(ratio_, searchReport, random_)) {
            if (paused_)
                return JobState::Working;
            continue;
        }
        search_.reset();
        layout_->endSearch();
        phase_ = Phase::Fill;
    }
}

std::optional<JobState> PuzzleJob::fill(const JobReport& report)
{
    const ProgressCallback fillReport = [&](std::uint16_t digits, std::uint16_t blocks) {
        paused_ = !report(digits, blocks);
        return !paused_;
    };
    for (;;) {
        if (!filling_) {
            // The flag is set before reporting, so a step resumed after a pause here skips the
            // report and goes on to the fill.
            if (fillsMade_ > 0 && !reportedBeforeFill_) {
                reportedBeforeFill_ = true;
                if (!report(layout_->digitCount, layout_->blockCount))
                    return JobState::Working;
            }
            reportedBeforeFill_ = false;
            filling_ = std::make_unique<LevelFilling>(*layout_, request_.level);
        }
        const LevelOutcome outcome = filling_->run(random_, fillReport);
        if (outcome == LevelOutcome::Stopped)
            return JobState::Working;
        if (outcome == LevelOutcome::Made) {
            // With fills at 3, the first two fillings are dropped and the third stays in filling_,
            // where solution() reads it.
            if (++fillsMade_ < request_.fills) {
                filling_.reset();
                continue;
            }
            return state_ = JobState::Made;
        }
        // A fixed layout whose rows always swap stays so whatever the seed.
        const bool hopeless = fixed_ && filling_->result().swappableRows;
        // The count is raised only for a layout that could be retried, and it outlasts restarts:
        // the 100th such failure ends the job, while searches over budget don't count.
        if (!request_.retry || hopeless || ++layoutsGivenUp_ >= LayoutsPerLevel)
            return state_ = JobState::GivenUp;
        restart();
        return std::nullopt;
    }
}

JobState finishJob(PuzzleJob& job)
{
    return job.step([](std::uint16_t, std::uint16_t) { return true; });
}

} // namespace kelvar
