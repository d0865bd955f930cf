// Time per puzzle of generateLayout and of buildSolution, each literal and fast, over fixed seeds
// that finish (some seeds of demanding settings run for hours with the literal search); and the
// spread of single fills of dense layouts, whose search is heavy-tailed.
#include "BenchMain.h"
#include "Percentile.h"

#include "GenerationCase.h"
#include "LiteralLayout.h"
#include "LiteralSolution.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace kelvar {
namespace {

struct BenchCase {
    const char* name;
    GenerationCase settings;
};

const std::vector<BenchCase> benchCases = {
    {"10x10-defaults", {10, 10, 50, 2, 9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}},
    {"25x25-ratio50", {25, 25, 50, 2, 9, 1, {1, 2, 5, 6, 9}}},
    {"25x25-ratio70-nolakes", {25, 25, 70, 2, 9, 1, {1, 2, 3, 4, 5}}},
    {"18x18-ratio60-fields4to7-nolakes", {18, 18, 60, 4, 7, 1, {3, 12, 13, 16, 20}}},
    {"10x10-ratio30-fields2to5-nolakes", {10, 10, 30, 2, 5, 1, {14, 18, 24}}},
    {"9x9-ratio99", {9, 9, 99, 2, 9, 0, {3}}},
    {"10x10-ratio80-fields3to9", {10, 10, 80, 3, 9, 0, {21, 28, 30}}},
};

bool generate(bool literalSearch, LayoutGrid& grid, const GenerationCase& c, RandomSource& random)
{
    return literalSearch
               ? literal::generateLayout(grid, c.ratio, c.minField, c.maxField, c.noLakes, nullptr, random)
               : grid.generateLayout(c.ratio, c.minField, c.maxField, c.noLakes, nullptr, random);
}

void perPuzzle(benchmark::State& state, std::size_t puzzles)
{
    state.counters["per_puzzle"] =
        benchmark::Counter(static_cast<double>(puzzles),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void layoutBench(benchmark::State& state, const GenerationCase& c, bool literalSearch)
{
    for (auto _ : state)
        for (std::uint32_t seed : c.seeds) {
            RandomSource random;
            random.seed(seed);
            LayoutGrid grid(c.rows, c.columns);
            benchmark::DoNotOptimize(generate(literalSearch, grid, c, random));
        }
    perPuzzle(state, c.seeds.size());
}

// Fills the layouts of the case's seeds, each from the random state its layout run left.
void fillBench(benchmark::State& state, const GenerationCase& c, bool literalSearch)
{
    struct Start {
        LayoutGrid layout;
        RandomSource random;
    };
    std::vector<Start> starts;
    for (std::uint32_t seed : c.seeds) {
        Start start{LayoutGrid(c.rows, c.columns), RandomSource()};
        start.random.seed(seed);
        generate(false, start.layout, c, start.random);
        starts.push_back(std::move(start));
    }
    for (auto _ : state)
        for (const Start& start : starts) {
            RandomSource random = start.random;
            const SolutionGrid solution = literalSearch ? literal::buildSolution(start.layout, random)
                                                        : buildSolution(start.layout, random);
            benchmark::DoNotOptimize(solution.cells.data());
        }
    perPuzzle(state, c.seeds.size());
}

// Dense layouts, each made once from its one seed, for the spread of single fills.
const std::vector<BenchCase> tailCases = {
    {"9x9-ratio99", {9, 9, 99, 2, 9, 0, {4}}},
    {"20x20-ratio99", {20, 20, 99, 2, 9, 0, {1}}},
};

constexpr std::uint32_t tailFills = 1000;

// The fills' random states: i times 2654435761 (mod 2^32) for i = 1 to tailFills, spread over the
// whole range, since small consecutive seeds start with related draws.
std::uint32_t tailState(std::uint32_t i)
{
    return i * 2654435761u;
}

// Fills the case's layout from each of the tail states, timing each fill alone: the median, 99th
// percentile and maximum, the share of fills that started afresh and the most restarts of one.
void fillTailBench(benchmark::State& state, const GenerationCase& c)
{
    RandomSource layoutRandom;
    layoutRandom.seed(c.seeds.front());
    LayoutGrid layout(c.rows, c.columns);
    generate(false, layout, c, layoutRandom);
    std::vector<double> milliseconds;
    std::uint32_t restarted = 0;
    std::uint32_t mostRestarts = 0;
    for (auto _ : state) {
        milliseconds.clear();
        restarted = 0;
        for (std::uint32_t i = 1; i <= tailFills; ++i) {
            RandomSource random;
            random.seed(tailState(i));
            const auto start = std::chrono::steady_clock::now();
            const SolutionGrid solution = buildSolution(layout, random);
            const auto stop = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(solution.cells.data());
            milliseconds.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
            restarted += solution.restartCount > 0;
            mostRestarts = std::max(mostRestarts, solution.restartCount);
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = percentile(milliseconds, 50);
    state.counters["p99_ms"] = percentile(milliseconds, 99);
    state.counters["max_ms"] = milliseconds.back();
    state.counters["restarted"] = static_cast<double>(restarted) / tailFills;
    state.counters["most_restarts"] = mostRestarts;
}

} // namespace

void registerAll()
{
    for (const BenchCase& c : benchCases)
        for (bool literalSearch : {true, false}) {
            const std::string kind = literalSearch ? "/literal/" : "/fast/";
            benchmark::RegisterBenchmark(("generateLayout" + kind + c.name).c_str(), layoutBench, c.settings,
                                         literalSearch)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("buildSolution" + kind + c.name).c_str(), fillBench, c.settings,
                                         literalSearch)
                ->Unit(benchmark::kMicrosecond);
        }
    for (const BenchCase& c : tailCases)
        benchmark::RegisterBenchmark((std::string("buildSolutionTail/fast/") + c.name).c_str(), fillTailBench,
                                     c.settings)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
}

} // namespace kelvar
