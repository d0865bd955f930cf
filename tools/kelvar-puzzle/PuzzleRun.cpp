// The run of kelvar-puzzle and its printed text; see PuzzleRun.h.
#include "PuzzleRun.h"

#include "PuzzleMessages.h"

#include "game/GamePuzzle.h"
#include "generation/FillingRepair.h"
#include "generation/LogicRater.h"
#include "generation/PuzzleJob.h"
#include "generation/SolutionCounter.h"
#include "generation/SolutionText.h"

#include <utility>

namespace kelvar {

namespace {

// Far beyond what any puzzle of 25 x 25 needs, so the count is always settled in practice.
constexpr std::uint32_t CountNodeBudget = 10000000;

// Both of runPuzzle's jobs take their request from here, so a fill of a stopped layout keeps the
// same sizes, fields and level. The layout is passed on as a bare pointer, so its owner has to
// keep it alive while the job works.
PuzzleRequest requestOf(const PuzzleOptions& options, const LayoutGrid* templateLayout, std::uint32_t seed)
{
    PuzzleRequest request;
    request.rows = options.rows;
    request.columns = options.columns;
    request.layout = {options.ratio, options.minField, options.maxField, options.noLakes, options.symmetric};
    request.level = options.difficulty;
    request.seed = seed;
    request.fixedLayout = templateLayout;
    // A seed asked for is the run, unless --retry says otherwise; so is a search stopped early.
    request.retry = options.retry || (!options.seed && !options.stopAfter);
    request.fills = options.fills;
    return request;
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

// Whatever is neither digit nor block counts as undecided, so the three figures add up to the
// number of cells.
KindCounts kindCounts(const LayoutGrid& layout)
{
    KindCounts counts;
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

std::string countText(const SolutionGrid& solution)
{
    // The count starts from the fields and their digits alone. A search that uses up its node
    // budget says "unknown" instead of giving a number it has not proved.
    const PuzzleFields puzzle = fieldsOf(solution);
    const SolutionCount count = countSolutions(puzzle, digitsOf(solution, puzzle), CountNodeBudget);
    return !count.decided ? "solutions unknown\n" : count.count == 1 ? "solutions 1\n" : "solutions 2+\n";
}

} // namespace

PuzzleRun runPuzzle(const PuzzleOptions& options, std::unique_ptr<LayoutGrid> templateLayout,
                    std::uint32_t seed, const RunCheck& check)
{
    PuzzleJob job(requestOf(options, templateLayout.get(), seed));
    // Kept apart from the job's state, because a report that returns false can mean either the
    // check's refusal or the --stop-after point, and only the second is filled.
    bool ended = false;
    const JobReport fillReport = [&](std::uint16_t, std::uint16_t) {
        // Without a check the left side is false, so the run cannot be ended from outside.
        ended = check && !check({job.seed(), job.restarts()});
        return !ended;
    };
    const auto stopsHere = [&] { return options.stopAfter && job.searchReports() == *options.stopAfter; };
    const JobReport report = [&](std::uint16_t digits, std::uint16_t blocks) {
        // The check comes first, so it is asked at the stopping report too, and its refusal wins
        // over the stop.
        return fillReport(digits, blocks) && !stopsHere();
    };
    JobState end;
    // The state is stored before ended is looked at, since it is the step that may set ended. The
    // stopping point is tested again between steps, where the job is told to stop.
    while ((end = job.step(report)) == JobState::Working && !ended)
        if (stopsHere())
            job.stop();
    // A search stopped early: its layout, undecided cells and all, is filled as it stands.
    std::unique_ptr<PuzzleJob> stoppedFill;
    if (end == JobState::Stopped && !ended) {
        // The second job points at the first one's layout, so that layout may be moved out only
        // after the fill is done. Its seed comes from where the first job's random numbers stand.
        PuzzleRequest fill = requestOf(options, &job.layout(), job.random().seedFromHere());
        // With --retry together with --stop-after, requestOf would have set this, but the fill is
        // meant for this one layout.
        fill.retry = false;
        stoppedFill = std::make_unique<PuzzleJob>(fill);
        // All the work is in the condition. It takes fillReport, not report, because the stopping
        // count belongs to the finished search.
        while ((end = stoppedFill->step(fillReport)) == JobState::Working && !ended) {
        }
    }
    PuzzleJob& made = stoppedFill ? *stoppedFill : job;
    // Seed, layout and figures come from the search even when the second job made the solution.
    // The seed is read now, as restarts may have moved it on from the one passed in.
    PuzzleRun run{job.seed(), std::move(*job.takeLayout()), job.searchReports(), job.layoutComplete(),
                  SolutionGrid(0, 0)};
    run.ended = ended;
    // An ended run has not reached Made either, so ended is ruled out first; the two flags exclude
    // each other.
    run.givenUp = !ended && end != JobState::Made;
    if (ended || run.givenUp)
        return run;
    run.solution = std::move(made.solution());
    if (options.difficulty != PuzzleLevel::Any) {
        // The rating is worked out from the finished puzzle, while the changed cells are known
        // only to the job that filled it.
        run.rating = ratePuzzle(fieldsOf(run.solution), Trial).rating;
        run.changed = made.changed();
    }
    return run;
}

std::string puzzleText(const PuzzleRun& run, const PuzzleOptions& options)
{
    // These figures end the layout line. For a 10 x 10 layout, digits, blocks and undecided sum to
    // 100, and result is 1 only if the search completed the layout.
    const std::string figures = " undecided " + std::to_string(kindCounts(run.layout).undecided) +
                                " callbacks " + std::to_string(run.callbacks) + " backtracks " +
                                std::to_string(run.layout.backtrackCount) + " result " +
                                (run.result ? "1" : "0");
    std::string text = "seed " + std::to_string(run.seed) + "\n" + layoutText(run.layout, figures) +
                       solutionText(run.solution);
    if (options.difficulty != PuzzleLevel::Any)
        text += "difficulty " + std::string(levelWord(options.difficulty)) + " rating " +
                std::to_string(run.rating) + " changed " + std::to_string(run.changed) + "\n";
    if (options.count)
        text += countText(run.solution);
    return text;
}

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
    // The run's seed is stored, not the option's, because after restarts only the last one leads
    // to this puzzle.
    if (!options.templateFile && options.fills == 1)
        game.seed = run.seed;
    if (options.difficulty != PuzzleLevel::Any)
        game.difficulty = options.difficulty;
    return game;
}

} // namespace kelvar
