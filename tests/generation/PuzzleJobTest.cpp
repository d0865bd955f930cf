// The puzzle job: the same puzzle, reports, restarts and random state however a run is sliced
// into steps, its restarts against plain searches of the seeds it went through, Stop between
// steps, and the give-up after LayoutsPerLevel layouts with no puzzle of the level.
#include "generation/PuzzleJob.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace kelvar {
namespace {

// What a run shows from outside, report by report and at its end.
struct JobTrace {
    struct Report {
        std::uint16_t digits;
        std::uint16_t blocks;
        std::uint32_t seed;
        bool filling;
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> reports;
    JobState end = JobState::Working;
    std::uint32_t seed = 0;
    std::uint32_t restarts = 0;
    std::vector<std::uint8_t> kinds;
    std::vector<std::uint8_t> digits;
    std::uint16_t nextRandom = 0;
    std::size_t steps = 0;
    bool operator==(const JobTrace& other) const
    {
        return reports == other.reports && end == other.end && seed == other.seed &&
               restarts == other.restarts && kinds == other.kinds && digits == other.digits &&
               nextRandom == other.nextRandom;
    }
};

// Runs the job to its end; pauseAfter tells, for each step, how many reports it makes before it
// pauses (0: none).
template <class PauseAfter> JobTrace runSliced(const PuzzleRequest& request, PauseAfter pauseAfter)
{
    PuzzleJob job(request);
    JobTrace trace;
    std::uint32_t left = 0;
    const JobReport report = [&](std::uint16_t digits, std::uint16_t blocks) {
        trace.reports.push_back({digits, blocks, job.seed(), job.layoutComplete()});
        return left == 0 || --left > 0;
    };
    do {
        left = pauseAfter();
        ++trace.steps;
    } while ((trace.end = job.step(report)) == JobState::Working);
    trace.seed = job.seed();
    trace.restarts = job.restarts();
    for (const LayoutCell& cell : job.layout().cells)
        trace.kinds.push_back(cell.kind);
    if (trace.end == JobState::Made)
        for (const SolutionCell& cell : job.solution().cells)
            trace.digits.push_back(cell.digit);
    RandomSource random = job.random();
    trace.nextRandom = random.next();
    return trace;
}

struct SlicingCase {
    const char* name;
    std::uint16_t size;
    LayoutSettings layout;
    std::uint32_t seed;
};

// Small and large grids, with and without No Lakes; 25 x 25 from seed 15 restarts three stuck
// searches, 6 x 6 from seed 94 has no easy puzzle on its first layout.
constexpr SlicingCase SlicingCases[] = {
    {"Size6Seed94", 6, {50, 2, 9, 1}, 94},
    {"Size10Seed3", 10, {50, 2, 9, 1}, 3},
    {"Size12Seed5Lakes", 12, {60, 2, 9, 0}, 5},
    {"Size16Seed6", 16, {50, 2, 9, 1}, 6},
    {"Size25Seed15", 25, {50, 2, 9, 1}, 15},
    {"Size11Seed4Symmetric", 11, {50, 2, 9, 1, true}, 4},
    {"Size25Seed2Symmetric", 25, {50, 2, 9, 1, true}, 2},
};

class JobSlicing : public testing::TestWithParam<SlicingCase> {};

TEST_P(JobSlicing, GivesTheSameRunHoweverItIsSliced)
{
    const SlicingCase& c = GetParam();
    for (int level = 0; level < LevelCount; ++level) {
        SCOPED_TRACE(std::string(levelName(static_cast<PuzzleLevel>(level))));
        PuzzleRequest request;
        request.rows = request.columns = c.size;
        request.layout = c.layout;
        request.level = static_cast<PuzzleLevel>(level);
        request.seed = c.seed;
        const JobTrace whole = runSliced(request, [] { return 0u; });
        ASSERT_EQ(whole.end, JobState::Made);
        EXPECT_EQ(whole.steps, 1u);
        const JobTrace single = runSliced(request, [] { return 1u; });
        EXPECT_EQ(single, whole);
        EXPECT_EQ(single.steps, whole.reports.size() + 1) << "one report per step, then the end";
        std::mt19937 slices(c.seed);
        const JobTrace sliced =
            runSliced(request, [&] { return std::uniform_int_distribution<std::uint32_t>(1, 40)(slices); });
        EXPECT_EQ(sliced, whole);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JobSlicing, testing::ValuesIn(SlicingCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(PuzzleJob, PausesInsideARepairAndBetweenFills)
{
    // Easy at 16 x 16 from seed 27 repairs past StepsPerReport steps on a layout; three fills
    // report twice between them.
    PuzzleRequest request;
    request.rows = request.columns = 16;
    request.level = PuzzleLevel::Easy;
    request.seed = 27;
    request.fills = 3;
    const JobTrace whole = runSliced(request, [] { return 0u; });
    ASSERT_EQ(whole.end, JobState::Made);
    std::size_t fillReports = 0;
    for (const JobTrace::Report& report : whole.reports)
        fillReports += report.filling;
    EXPECT_GT(fillReports, 2u);
    EXPECT_EQ(runSliced(request, [] { return 1u; }), whole);
}

// The plain search of one seed, stopped at report stopAt.
struct PlainSearch {
    bool completed;
    std::uint64_t reports;
    std::vector<std::uint8_t> kinds;
    RandomSource random;
};

PlainSearch plainSearch(std::uint32_t seed, std::uint64_t stopAt, const LayoutSettings& s)
{
    LayoutGrid grid(25, 25);
    RandomSource random;
    random.seed(seed);
    std::uint64_t reports = 0;
    const bool completed = grid.generateLayout(
        s.percentage, s.minFieldSize, s.maxFieldSize, s.noLakes,
        [&](std::uint16_t, std::uint16_t) { return ++reports < stopAt; }, random);
    std::vector<std::uint8_t> kinds;
    for (const LayoutCell& cell : grid.cells)
        kinds.push_back(cell.kind);
    return {completed, reports, kinds, random};
}

PuzzleRequest defaultRequest(std::uint16_t size, std::uint32_t seed)
{
    PuzzleRequest request;
    request.rows = request.columns = size;
    request.seed = seed;
    return request;
}

// At 25 x 25 with the defaults, seeds 15, 16 and 17 stay stuck far beyond their budgets of one,
// one and two units, and seed 18 finishes within one.
TEST(PuzzleJob, AStuckSearchEndsAsThePlainSearchOfTheFirstSeedThatFinishes)
{
    const LayoutSettings defaults{50, 2, 9, 1};
    const std::uint64_t unit = ReportsPerCell * 625;
    for (std::uint32_t seed : {15u, 16u, 17u})
        ASSERT_FALSE(plainSearch(seed, 4 * unit, defaults).completed) << seed;
    PlainSearch finishing = plainSearch(18, std::numeric_limits<std::uint64_t>::max(), defaults);
    ASSERT_TRUE(finishing.completed);
    ASSERT_LE(finishing.reports, unit);

    PuzzleJob job(defaultRequest(25, 15));
    std::uint64_t reports = 0;
    ASSERT_EQ(job.step([&](std::uint16_t, std::uint16_t) { return ++reports > 0; }), JobState::Made);
    EXPECT_EQ(job.seed(), 18u);
    EXPECT_EQ(job.restarts(), 3u);
    EXPECT_EQ(job.searchReports(), finishing.reports);
    EXPECT_EQ(reports, 4 * unit + finishing.reports) << "every report of every attempt goes to the caller";
    std::vector<std::uint8_t> kinds;
    for (const LayoutCell& cell : job.layout().cells)
        kinds.push_back(cell.kind);
    EXPECT_EQ(kinds, finishing.kinds);
    LayoutGrid layout(25, 25);
    RandomSource random;
    random.seed(18);
    layout.generateLayout(50, 2, 9, 1, nullptr, random);
    const SolutionGrid solution = buildSolution(layout, random);
    for (std::size_t i = 0; i < solution.cells.size(); ++i)
        ASSERT_EQ(job.solution().cells[i].digit, solution.cells[i].digit) << i;
    RandomSource after = job.random();
    EXPECT_EQ(after.next(), random.next());
}

TEST(PuzzleJob, AStopBetweenStepsEndsTheJobWhereItPaused)
{
    const LayoutSettings defaults{50, 2, 9, 1};
    const std::uint64_t unit = ReportsPerCell * 625;
    // Paused at the budget's last report, the stop still wins over the restart.
    for (std::uint64_t stopAt : {std::uint64_t{1}, unit - 1, unit}) {
        PuzzleJob job(defaultRequest(25, 15));
        std::uint64_t reports = 0;
        const JobReport report = [&](std::uint16_t, std::uint16_t) { return ++reports < stopAt; };
        ASSERT_EQ(job.step(report), JobState::Working) << stopAt;
        job.stop();
        EXPECT_EQ(job.step(report), JobState::Stopped) << stopAt;
        EXPECT_EQ(job.step(report), JobState::Stopped) << "ended for good";
        EXPECT_EQ(reports, stopAt) << "no report after the pause";
        EXPECT_EQ(job.searchReports(), stopAt);
        EXPECT_EQ(job.seed(), 15u) << stopAt;
        const PlainSearch plain = plainSearch(15, stopAt, defaults);
        std::vector<std::uint8_t> kinds;
        for (const LayoutCell& cell : job.layout().cells)
            kinds.push_back(cell.kind);
        EXPECT_EQ(kinds, plain.kinds) << "the layout as a stopped search leaves it";
        RandomSource mine = job.random();
        RandomSource theirs = plain.random;
        EXPECT_EQ(mine.next(), theirs.next()) << stopAt;
    }
}

TEST(PuzzleJob, GivesUpAfterLayoutsPerLevelLayoutsWithNoPuzzleOfTheLevel)
{
    // Three by three with fields of three is one full square whose rows always swap.
    PuzzleRequest request;
    request.rows = request.columns = 3;
    request.layout = {3, 3, 3, 1};
    request.level = PuzzleLevel::Medium;
    request.seed = 77;
    PuzzleJob job(request);
    EXPECT_EQ(finishJob(job), JobState::GivenUp);
    EXPECT_EQ(job.restarts(), LayoutsPerLevel - 1);
    EXPECT_EQ(job.seed(), 77 + LayoutsPerLevel - 1);

    request.retry = false;
    PuzzleJob once(request);
    EXPECT_EQ(finishJob(once), JobState::GivenUp);
    EXPECT_EQ(once.restarts(), 0u);
    EXPECT_EQ(once.seed(), 77u);
}

TEST(PuzzleJob, AFixedLayoutIsFilledFromTheSeedWithoutASearch)
{
    RandomSource random;
    random.seed(4);
    LayoutGrid layout(8, 8);
    layout.generateLayout(50, 2, 9, 1, nullptr, random);
    PuzzleRequest request;
    request.fixedLayout = &layout;
    request.seed = random.seedFromHere();
    request.level = PuzzleLevel::Unique;
    request.retry = false;
    PuzzleJob job(request);
    ASSERT_EQ(finishJob(job), JobState::Made);
    EXPECT_TRUE(job.layoutComplete());
    EXPECT_EQ(job.searchReports(), 0u);
    for (std::size_t i = 0; i < layout.cells.size(); ++i)
        ASSERT_EQ(job.layout().cells[i].kind, layout.cells[i].kind);
    LeveledSolution plain = buildSolutionAtLevel(layout, PuzzleLevel::Unique, random);
    ASSERT_EQ(plain.outcome, LevelOutcome::Made);
    for (std::size_t i = 0; i < plain.solution->cells.size(); ++i)
        ASSERT_EQ(job.solution().cells[i].digit, plain.solution->cells[i].digit);
    RandomSource after = job.random();
    EXPECT_EQ(after.next(), random.next());
}

} // namespace
} // namespace kelvar
