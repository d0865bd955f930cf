// Time per puzzle of generateLayout and of buildSolution, each literal and fast, over fixed seeds
// that finish (some seeds of demanding settings run for hours with the literal search).
#include "GenerationCase.h"
#include "LiteralLayout.h"
#include "LiteralSolution.h"

#include <benchmark/benchmark.h>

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
    return literalSearch ? literal::generateLayout(grid, c.ratio, c.minField, c.maxField, c.noLakes, nullptr, random)
                         : grid.generateLayout(c.ratio, c.minField, c.maxField, c.noLakes, nullptr, random);
}

void perPuzzle(benchmark::State& state, std::size_t puzzles)
{
    state.counters["per_puzzle"] = benchmark::Counter(static_cast<double>(puzzles),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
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
}

} // namespace
} // namespace kelvar

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    kelvar::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
