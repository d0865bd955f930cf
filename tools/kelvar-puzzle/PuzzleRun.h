// One run of kelvar-puzzle: the layout, searched or taken from a template, its fills, and the
// text the tool prints for them.
#pragma once

#include "PuzzleOptions.h"

#include "game/SavedGame.h"
#include "generation/LayoutGrid.h"
#include "generation/SolutionGrid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kelvar {

struct PuzzleRun {
    std::uint32_t seed;
    LayoutGrid layout;
    std::uint64_t callbacks; // the progress reports of the last seed's search alone
    bool result;
    SolutionGrid solution; // the last of the fills
    // With a difficulty other than any: the hardest technique the solve needs (Unrated past
    // trial) and the digit cells that differ from the layout's plain filling.
    std::uint8_t rating = 0;
    std::uint16_t changed = 0;
    // No puzzle of the difficulty: on the asked-for seed's layout, on a template whose rows
    // always swap, or from LayoutsPerLevel seeds. The solution is then empty.
    bool givenUp = false;
    bool ended = false; // by the run's check, before it made a puzzle
};

// Where a run stands: the seed of its current search and how often it started afresh.
struct RunProgress {
    std::uint32_t seed;
    std::uint32_t restarts;
};

// Asked at every report of the run's PuzzleJob (the search's, a long repair's, and between fills)
// whether the run may go on; false ends it without a puzzle.
using RunCheck = std::function<bool(const RunProgress&)>;

// One PuzzleJob: without templateLayout it searches a layout from seed. With --retry, or when the
// options ask for neither a seed nor a stop, a search stuck beyond its budget of reports starts
// again from the next seed (see generation/LayoutRestarts.h), and so does a layout with no puzzle
// of the difficulty, so the run is then the one that option --seed would give for the seed it
// reports; otherwise the seed's own layout is the only one. A search stopped by --stop-after is
// filled as it stands.
PuzzleRun runPuzzle(const PuzzleOptions& options, std::unique_ptr<LayoutGrid> templateLayout,
                    std::uint32_t seed, const RunCheck& check = nullptr);

// The seed line, the layout and the solution, as the tool prints them; with a difficulty, its
// line; with count, the solutions line.
std::string puzzleText(const PuzzleRun& run, const PuzzleOptions& options = {});

// The puzzle of a game file as the tool prints it: "game FILE", the layout's size and counts
// without search figures, the layout and the solution, these two as a run prints them; with count,
// the solutions line.
std::string gameText(const std::string& path, const SavedGame& game, bool count);

// The run's puzzle as a game file holds it, with no entries; the seed only when it alone gives
// the puzzle (no template, one fill).
SavedGame gameOf(const PuzzleOptions& options, const PuzzleRun& run);

} // namespace kelvar
