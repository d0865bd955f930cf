// The run of kelvar-puzzle and its printed text; see PuzzleRun.h.
#include "PuzzleRun.h"

#include "PuzzleMessages.h"

#include "game/GamePuzzle.h"
#include "generation/LayoutRestarts.h"
#include "generation/SolutionText.h"

#include <utility>

namespace kelvar {

namespace {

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

MadeLayout searchLayout(const PuzzleOptions& options, std::uint32_t seed, const RunCheck& check)
{
    MadeLayout made{seed, LayoutGrid(options.rows, options.columns), seeded(seed), 0, false};
    if (options.retry || (!options.seed && !options.stopAfter)) {
        RestartSchedule schedule(seed, made.layout.cellCount);
        const ProgressCallback progress = [&](std::uint16_t, std::uint16_t) {
            made.ended = check && !check({schedule.seed(), schedule.restarts()});
            return !made.ended;
        };
        const RestartedSearch search = searchWithRestarts(
            made.layout, {options.ratio, options.minField, options.maxField, options.noLakes}, schedule,
            made.random, progress);
        made.seed = schedule.seed();
        made.restarts = schedule.restarts();
        made.callbacks = search.reports;
        made.result = search.completed;
        return made;
    }
    const ProgressCallback progress = [&](std::uint16_t, std::uint16_t) {
        ++made.callbacks;
        made.ended = check && !check({seed, 0});
        return !made.ended && !(options.stopAfter && made.callbacks == *options.stopAfter);
    };
    made.result = made.layout.generateLayout(options.ratio, options.minField, options.maxField,
                                             options.noLakes, progress, made.random);
    return made;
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

} // namespace

PuzzleRun runPuzzle(const PuzzleOptions& options, std::unique_ptr<LayoutGrid> templateLayout,
                    std::uint32_t seed, const RunCheck& check)
{
    MadeLayout made = templateLayout ? MadeLayout{seed, std::move(*templateLayout), seeded(seed), 0, true}
                                     : searchLayout(options, seed, check);
    const auto goesOn = [&] {
        made.ended = made.ended || (check && !check({made.seed, made.restarts}));
        return !made.ended;
    };
    SolutionGrid solution(0, 0);
    for (std::uint32_t fill = 0; fill < options.fills && goesOn(); ++fill)
        solution = buildSolution(made.layout, made.random);
    return {made.seed, std::move(made.layout), made.callbacks, made.result, std::move(solution), made.ended};
}

std::string puzzleText(const PuzzleRun& run)
{
    const std::string figures = " undecided " + std::to_string(kindCounts(run.layout).undecided) +
                                " callbacks " + std::to_string(run.callbacks) + " backtracks " +
                                std::to_string(run.layout.backtrackCount) + " result " +
                                (run.result ? "1" : "0");
    return "seed " + std::to_string(run.seed) + "\n" + layoutText(run.layout, figures) +
           solutionText(run.solution);
}

std::string gameText(const std::string& path, const SavedGame& game)
{
    return "game " + escapeControlBytes(path) + "\n" + layoutText(layoutOf(game), "") +
           solutionText(solutionOf(game));
}

SavedGame gameOf(const PuzzleOptions& options, const PuzzleRun& run)
{
    SavedGame game = newGame(run.solution);
    if (!options.templateFile && options.fills == 1)
        game.seed = run.seed;
    return game;
}

} // namespace kelvar
