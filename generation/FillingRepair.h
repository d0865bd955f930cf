// Turns a filling into one whose puzzle has exactly one solution at a chosen level, on the same
// layout, by changing digits where a second solution or the techniques' dead end shows a need.
#pragma once

#include "LayoutGrid.h"
#include "PuzzleFields.h"
#include "PuzzleLevel.h"
#include "RandomSource.h"
#include "SolutionGrid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kelvar {

constexpr std::uint32_t StepsPerReport = 1000;
// Nodes a count may visit during a repair; past them the puzzle counts as not yet unique.
constexpr std::uint32_t CounterNodeBudget = 20000;
// Fills of a layout after the first before it is given up.
constexpr int Refills = 3;

enum class RepairEnd : std::uint8_t {
    Done,       // the digits now make a puzzle at the level
    OutOfSteps, // the step budget ran out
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

// Changes digits (one per cell of puzzle, whose sums it keeps up to date) until the puzzle is at
// level, which must not be Any. Draws from random only. stepsBefore: the steps of earlier
// attempts on the layout, so that progress comes every StepsPerReport steps over all of them.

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
// the layout again from the continuing sequence, up to Refills times, before it is given up.
// progress is the layout search's callback, called with the layout's digit and block counts.
LeveledSolution buildSolutionAtLevel(const LayoutGrid& layout, PuzzleLevel level, RandomSource& random,
                                     const ProgressCallback& progress = {});

} // namespace kelvar
