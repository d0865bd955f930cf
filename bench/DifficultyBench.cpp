// Time from the plain filling to the puzzle at each difficulty, over the default layouts of the
// first 1,000 seeds whose layout search completes, at 10 x 10 to 25 x 25: the median, 99th
// percentile and maximum per level, and the share of layouts given up.
#include "BenchMain.h"
#include "Percentile.h"

#include "generation/FillingRepair.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvar {
namespace {

constexpr std::uint32_t Layouts = 1000;
// A search past this many reports is one the game would restart; its seed is left out.
constexpr std::uint32_t ReportsAllowed = 5000;

struct Start {
    LayoutGrid layout;
    RandomSource random; // as the search left it
};

std::vector<Start> defaultLayouts(std::uint16_t size)
{
    std::vector<Start> starts;
    for (std::uint32_t seed = 1; starts.size() < Layouts; ++seed) {
        Start start{LayoutGrid(size, size), RandomSource()};
        start.random.seed(seed);
        std::uint32_t reports = 0;
        if (start.layout.generateLayout(
                50, 2, 9, 1, [&](std::uint16_t, std::uint16_t) { return ++reports < ReportsAllowed; },
                start.random))
            starts.push_back(std::move(start));
    }
    return starts;
}

void levelsBench(benchmark::State& state, std::uint16_t size)
{
    const std::vector<Start> starts = defaultLayouts(size);
    for (auto _ : state)
        for (int level = static_cast<int>(PuzzleLevel::Unique); level < LevelCount; ++level) {
            std::vector<double> milliseconds;
            std::uint32_t givenUp = 0;
            for (const Start& start : starts) {
                RandomSource random = start.random;
                const auto begin = std::chrono::steady_clock::now();
                const LeveledSolution made =
                    buildSolutionAtLevel(start.layout, static_cast<PuzzleLevel>(level), random);
                const auto end = std::chrono::steady_clock::now();
                milliseconds.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
                givenUp += made.outcome != LevelOutcome::Made;
            }
            std::sort(milliseconds.begin(), milliseconds.end());
            std::string name(levelName(static_cast<PuzzleLevel>(level)));
            state.counters[name + "_median_ms"] = percentile(milliseconds, 50);
            state.counters[name + "_p99_ms"] = percentile(milliseconds, 99);
            state.counters[name + "_max_ms"] = milliseconds.back();
            state.counters[name + "_given_up"] =
                static_cast<double>(givenUp) / static_cast<double>(starts.size());
        }
}

} // namespace

void registerAll()
{
    for (const std::uint16_t size : {10, 15, 20, 25})
        benchmark::RegisterBenchmark(
            ("buildSolutionAtLevel/" + std::to_string(size) + "x" + std::to_string(size)).c_str(),
            levelsBench, size)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
}

} // namespace kelvar
