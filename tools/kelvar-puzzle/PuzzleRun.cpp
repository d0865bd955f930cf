// The run of kelvar-puzzle and its printed text; see PuzzleRun.h.
#include "PuzzleRun.h"

#include "PuzzleMessages.h"

#include "game/GamePuzzle.h"
#include "generation/FillingRepair.h"
#include "generation/LayoutRestarts.h"
#include "generation/LogicRater.h"
#include "generation/SolutionCounter.h"
#include "generation/SolutionText.h"

#include <optional>
#include <utility>

namespace kelvar {

namespace {

// Far beyond what any puzzle of 25 x 25 needs, so the count is always settled in practice.
constexpr std::uint32_t CountNodeBudget = 10000000;

// What one turn of runPuzzle works on: a layout from a search or a template, with the random
// source that its fills continue from. It is initialised by position up to result, so the order of
// the members matters; restarts and ended then keep their defaults.
struct MadeLayout {
    std::uint32_t seed;
    LayoutGrid layout;
    RandomSource random; // as the search left it, for the fills
    std::uint64_t callbacks;
    bool result;
    std::uint32_t restarts = 0;
    bool ended = false;
};

RandomSource seeded(std::uint32_t seed)
{
    RandomSource random;
    random.seed(seed);
    return random;
}

// Searches in one of two ways. With --retry, or with neither --seed nor --stop-after, a schedule
// may move the search on to later seeds; otherwise the given seed alone is searched, and
// --stop-after may cut it short.
MadeLayout searchLayout(const PuzzleOptions& options, std::uint32_t seed, const RunCheck& check)
{
    MadeLayout made{seed, LayoutGrid(options.rows, options.columns), seeded(seed), 0, false};
    if (options.retry || (!options.seed && !options.stopAfter)) {
        RestartSchedule schedule(seed, made.layout.cellCount);
        const ProgressCallback progress = [&](std::uint16_t, std::uint16_t) {
            // Without a check the search is never ended from here. A refusal is noted in
            // made.ended as well as returned, so that runPuzzle can tell it from a search that
            // stopped for another reason.
            made.ended = check && !check({schedule.seed(), schedule.restarts()});
            return !made.ended;
        };
        const RestartedSearch search = searchWithRestarts(
            made.layout, {options.ratio, options.minField, options.maxField, options.noLakes}, schedule,
            made.random, progress);
        // The schedule may have moved past the first seed, so the seed and the restarts are read
        // from it once the search is over.
        made.seed = schedule.seed();
        made.restarts = schedule.restarts();
        made.callbacks = search.reports;
        made.result = search.completed;
        return made;
    }
    const ProgressCallback progress = [&](std::uint16_t, std::uint16_t) {
        ++made.callbacks;
        made.ended = check && !check({seed, 0});
        // With --stop-after 3 the third report returns false. This leaves ended false, so
        // runPuzzle still goes on to fill the layout as it stands.
        return !made.ended && !(options.stopAfter && made.callbacks == *options.stopAfter);
    };
    made.result = made.layout.generateLayout(options.ratio, options.minField, options.maxField,
                                             options.noLakes, progress, made.random);
    return made;
}

// A template's pattern for one more seed's fills.
LayoutGrid copyOf(const LayoutGrid& layout)
{
    // Only the size and the cells are carried over; backtrackCount is that of a new grid.
    LayoutGrid copy(layout.rows, layout.columns);
    copy.cells = layout.cells;
    return copy;
}

char layoutSymbol(std::uint8_t kind)
{
    return kind == LayoutDigit ? '0' : kind == LayoutBlock ? 'X' : '?';
}

struct KindCounts {
    int digits = 0;
    int blocks = 0;
    int undecided = 0;
};

KindCounts kindCounts(const LayoutGrid& layout)
{
    KindCounts counts;
    // The conditional yields the counter itself and not its value, so the increment lands in
    // counts. Any kind other than digit or block counts as undecided, just as layoutSymbol shows
    // it as '?'.
    for (const LayoutCell& cell : layout.cells)
        ++(cell.kind == LayoutDigit   ? counts.digits
           : cell.kind == LayoutBlock ? counts.blocks
                                      : counts.undecided);
    return counts;
}

// "layout R C digits D blocks B", then what follows (ending the line), then the layout's rows.
std::string layoutText(const LayoutGrid& layout, const std::string& figures)
{
    const KindCounts counts = kindCounts(layout);
    std::string text = "layout " + std::to_string(layout.rows) + " " + std::to_string(layout.columns) +
                       " digits " + std::to_string(counts.digits) + " blocks " +
                       std::to_string(counts.blocks) + figures + "\n";
    for (int r = 0; r < layout.rows; ++r) {
        for (int c = 0; c < layout.columns; ++c)
            text += layoutSymbol(layout.cellAt(r, c).kind);
        text += '\n';
    }
    return text;
}

// Looks at decided first, because a count cut off by the budget settles nothing and prints
// "solutions unknown". A settled count of 1 prints "solutions 1", any other "solutions 2+".
std::string countText(const SolutionGrid& solution)
{
    const PuzzleFields puzzle = fieldsOf(solution);
    const SolutionCount count = countSolutions(puzzle, digitsOf(solution, puzzle), CountNodeBudget);
    return !count.decided ? "solutions unknown\n" : count.count == 1 ? "solutions 1\n" : "solutions 2+\n";
}

} // namespace

// Each turn of the loop takes one layout and fills it. The turn ends the run when the check
// refuses, when a puzzle is made or when the seeds are given up; otherwise the next seed follows.
// options.fills must be at least 1, as the parser ensures, because the code after the fills reads
// the last one.
PuzzleRun runPuzzle(const PuzzleOptions& options, std::unique_ptr<LayoutGrid> templateLayout,
                    std::uint32_t seed, const RunCheck& check)
{
    const bool movesOn = !options.seed || options.retry;
    // The restarts of the seeds given up before the current one's search.
    std::uint32_t restartsBefore = 0;
    for (std::uint32_t tries = 1;; ++tries) {
        // The template is copied because the layout is moved into the result or dropped with its
        // turn, and a later seed needs the pattern again. It counts as a completed search with no
        // reports.
        MadeLayout made = templateLayout ? MadeLayout{seed, copyOf(*templateLayout), seeded(seed), 0, true}
                                         : searchLayout(options, seed, check);
        made.restarts += restartsBefore;
        // Once ended is set it stays set and the check is not asked again, so a search that the
        // check has ended gets no fill.
        const auto goesOn = [&] {
            made.ended = made.ended || (check && !check({made.seed, made.restarts}));
            return !made.ended;
        };
        std::optional<LeveledSolution> fill;
        // All fills draw from the same random source, each going on where the one before stopped,
        // and only the last is kept. The first that misses the difficulty ends the series.
        for (std::uint32_t count = 0; count < options.fills && goesOn(); ++count) {
            fill = buildSolutionAtLevel(made.layout, options.difficulty, made.random);
            if (fill->outcome != LevelOutcome::Made)
                break;
        }
        // This must come before fill is read: when the run ends before its first fill, fill is
        // still empty.
        if (made.ended) {
            PuzzleRun run{made.seed, std::move(made.layout), made.callbacks, made.result, SolutionGrid(0, 0)};
            run.ended = true;
            return run;
        }
        const bool givenUp = fill->outcome != LevelOutcome::Made;
        // A template's pattern stays what it is whatever the seed.
        const bool hopeless = fill->swappableRows && templateLayout;
        // The first turn has tries at 1, so the hundredth seed fails this test and the run returns
        // as given up.
        if (givenUp && movesOn && !hopeless && tries < SeedsPerDifficulty) {
            // Goes on from made.seed, as restarts may have moved past the seed this turn began
            // with. If that turn ended at seed 7 after 2 restarts in all, the next starts at seed
            // 8 with 3 restarts. After 4294967295 the seed wraps to 0.
            seed = made.seed + 1;
            restartsBefore = made.restarts + 1;
            continue;
        }
        PuzzleRun run{made.seed, std::move(made.layout), made.callbacks, made.result,
                      givenUp ? SolutionGrid(0, 0) : std::move(*fill->solution)};
        run.givenUp = givenUp;
        // Without a difficulty the rating is not worked out, and rating and changed stay 0;
        // puzzleText leaves their line out in that case.
        if (!givenUp && options.difficulty != PuzzleLevel::Any) {
            run.rating = ratePuzzle(fieldsOf(run.solution), Trial).rating;
            run.changed = fill->changed;
        }
        return run;
    }
}

// The counts of digits and blocks come from layoutText, so only the undecided cells and the
// search's figures are put together here and passed in to end the same line.
std::string puzzleText(const PuzzleRun& run, const PuzzleOptions& options)
{
    const std::string figures = " undecided " + std::to_string(kindCounts(run.layout).undecided) +
                                " callbacks " + std::to_string(run.callbacks) + " backtracks " +
                                std::to_string(run.layout.backtrackCount) + " result " +
                                (run.result ? "1" : "0");
    std::string text = "seed " + std::to_string(run.seed) + "\n" + layoutText(run.layout, figures) +
                       solutionText(run.solution);
    if (options.difficulty != PuzzleLevel::Any)
        text += "difficulty " + levelWord(options.difficulty) + " rating " + std::to_string(run.rating) +
                " changed " + std::to_string(run.changed) + "\n";
    if (options.count)
        text += countText(run.solution);
    return text;
}

// Passes no figures, so the layout line ends after the blocks; the rest goes through the same
// helpers as a generated puzzle.
std::string gameText(const std::string& path, const SavedGame& game, bool count)
{
    const SolutionGrid solution = solutionOf(game);
    std::string text =
        "game " + escapeControlBytes(path) + "\n" + layoutText(layoutOf(game), "") + solutionText(solution);
    if (count)
        text += countText(solution);
    return text;
}

SavedGame gameOf(const PuzzleOptions& options, const PuzzleRun& run)
{
    SavedGame game = newGame(run.solution);
    // With several fills the puzzle also depends on how many came before it: the seed alone would
    // lead to the first, not the last.
    if (!options.templateFile && options.fills == 1)
        game.seed = run.seed;
    // For the level any, the difficulty stays as newGame set it.
    if (options.difficulty != PuzzleLevel::Any)
        game.difficulty = static_cast<std::uint8_t>(options.difficulty);
    return game;
}

} // namespace kelvar
