// Turns a filling into one whose puzzle has exactly one solution at a chosen level, on the same
// layout, by changing digits where a second solution or the techniques' dead end shows a need.
#pragma once

#include "LayoutGrid.h"
#include "PuzzleFields.h"
#include "PuzzleLevel.h"
#include "RandomSource.h"
#include "SolutionCounter.h"
#include "SolutionGrid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kelvar {

constexpr std::uint32_t StepsPerReport = 1000;
// Nodes a count may visit during a repair; past them the puzzle counts as not yet unique.
constexpr std::uint32_t CounterNodeBudget = 20000;
// A layout is given up once its attempts have spent this many step budgets: an attempt given up
// early for a closed group leaves the rest to fresh fillings. Each attempt counts for at least
// 1 / AttemptsPerBudget of a budget, so that attempts that change nothing still end. Medium's
// steps, each a rating up to complete fillings, are the dearest, and its layouts that have a
// puzzle nearly all show it within three budgets.
constexpr std::uint32_t budgetsPerLayout(PuzzleLevel level)
{
    return level == PuzzleLevel::Medium ? 3 : 4;
}
constexpr std::uint32_t AttemptsPerBudget = 8;
// A group of at most this many cells that the verdicts name again and again is closed: its cells
// keep trading digits among themselves. Named TradesBeforeFill times it is filled exhaustively;
// named TradesAfterFill times more, the attempt is given up for a fresh filling.
constexpr std::size_t ClosedGroupCells = 6;
constexpr int TradesBeforeFill = 5;
constexpr int TradesAfterFill = 10;

enum class RepairEnd : std::uint8_t {
    Done,       // the digits now make a puzzle at the level
    OutOfSteps, // the step budget ran out, or a closed group kept trading digits
    TooEasy,    // unique, but rated below the level
    Stopped,    // a progress report asked to stop
};

// Called every StepsPerReport steps; false asks the repair to stop.
using RepairProgress = std::function<bool()>;

// The step budget for a puzzle of this many digit cells.
std::uint32_t repairStepBudget(std::size_t cellCount);

struct RepairResult {
    RepairEnd end;
    std::uint32_t steps; // digit changes made
};

// What keeps a puzzle from its level: cells to change, in groups that share no field.
struct RepairVerdict {
    bool done = false;
    bool tooEasy = false;
    std::size_t cellCount = 0;
    std::vector<std::vector<std::uint16_t>> groups; // each row-major, by lowest cell
};

// One repair of a filling, kept between its runs so that a report can pause it.
class FillingRepair {
public:
    // level must not be Any. stepsBefore: the steps of earlier attempts on the layout, so that
    // reports come every StepsPerReport steps over all of them.
    FillingRepair(PuzzleLevel target, std::uint32_t budget, std::uint32_t earlierSteps = 0);

    // Changes digits (one per cell of puzzle, whose sums it keeps up to date) until the puzzle is
    // at the level; draws from random only. Stopped: progress answered false, and the next run,
    // with the same puzzle and digits, goes on from that report.
    RepairResult run(PuzzleFields& puzzle, std::vector<std::uint8_t>& digits, RandomSource& random,
                     const RepairProgress& progress);

private:
    PuzzleLevel level;
    std::uint32_t stepBudget;
    std::uint32_t stepsBefore;
    std::uint32_t step = 0;
    bool started = false;
    bool paused = false;
    RepairVerdict verdict;
    SolutionCounter counter;
    // The closed groups named so far, each with how often.
    std::vector<std::pair<std::vector<std::uint16_t>, int>> trades;

    // How often the verdicts have named this group, this time included.
    int noteTrade(const std::vector<std::uint16_t>& group);
};

// A whole FillingRepair run at once; Stopped ends it.
RepairResult repairFilling(PuzzleFields& puzzle, std::vector<std::uint8_t>& digits, PuzzleLevel level,
                           RandomSource& random, const RepairProgress& progress, std::uint32_t stepBudget,
                           std::uint32_t stepsBefore = 0);

// Two aligned fields of nine cells whose every crossing field holds both of their cells: the
// two can always swap their digits, so no filling of the layout has one solution.
bool hasSwappableNinePair(const PuzzleFields& puzzle);

enum class LevelOutcome : std::uint8_t { Made, GivenUp, Stopped };

struct LeveledSolution {
    LevelOutcome outcome = LevelOutcome::Made;
    std::optional<SolutionGrid> solution; // with Made
    std::uint16_t changed = 0;            // digit cells that differ from the layout's plain filling
    bool swappableRows = false;           // given up at once: hasSwappableNinePair
    std::uint32_t steps = 0;              // over every attempt, for measurements
};

// The plain filling of the layout, then, for any other level, its repair; a failed repair fills
// the layout again from the continuing sequence, until budgetsPerLayout(level) are spent. Kept
// between runs so that a report can pause it; the layout must outlive it.
class LevelFilling {
public:
    LevelFilling(const LayoutGrid& pattern, PuzzleLevel target);

    // Stopped: progress (called with the layout's digit and block counts every StepsPerReport
    // repair steps) answered false, and the next run goes on from that report.
    LevelOutcome run(RandomSource& random, const ProgressCallback& progress);
    // After Made or GivenUp.
    LeveledSolution& result() { return made; }

private:
    // The next attempt's filling and repair; false when the layout is settled without one.
    bool startAttempt(RandomSource& random);

    const LayoutGrid& layout;
    PuzzleLevel level;
    bool started = false;
    std::optional<SolutionGrid> grid;
    PuzzleFields puzzle;
    std::vector<std::uint8_t> plain;
    std::vector<std::uint8_t> digits;
    std::uint32_t budget = 0;
    std::uint16_t digitCount = 0;
    std::uint16_t blockCount = 0;
    std::uint32_t spent = 0; // the steps the attempts count for
    std::optional<FillingRepair> repair;
    LeveledSolution made;
};

// A whole LevelFilling run at once; Stopped ends it.
LeveledSolution buildSolutionAtLevel(const LayoutGrid& layout, PuzzleLevel level, RandomSource& random,
                                     const ProgressCallback& progress = {});

} // namespace kelvar
