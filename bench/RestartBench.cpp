// The layout search with effort-limited restarts: how many progress reports searches that finish
// make (the measure the first budget is chosen from), and the time per puzzle, search and fill
// with restarts included, over many seeds at every size and for the slow settings.
#include "BenchMain.h"
#include "Percentile.h"

#include "generation/PuzzleJob.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace kelvar {
namespace {

struct Settings {
    std::uint16_t rows;
    std::uint16_t columns;
    LayoutSettings layout;
};

Settings defaults(std::uint16_t rows, std::uint16_t columns)
{
    return {rows, columns, {50, 2, 9, 1}};
}

// Seeds spread over the whole range (small consecutive seeds start with related draws).
std::uint32_t spreadSeed(std::uint32_t i)
{
    return i * 2654435761u;
}

// Plain searches without restarts, each given up at 100 reports per cell: the report counts per
// cell of those that finished, and the shares that finished within 1, 2, 4 and 8 per cell.
void reportCountBench(benchmark::State& state, Settings s, std::uint32_t seeds)
{
    const std::uint16_t cells = static_cast<std::uint16_t>(s.rows * s.columns);
    const std::uint64_t cap = 100ull * cells;
    std::vector<double> perCell;
    for (auto _ : state) {
        perCell.clear();
        for (std::uint32_t i = 1; i <= seeds; ++i) {
            LayoutGrid grid(s.rows, s.columns);
            RandomSource random;
            random.seed(spreadSeed(i));
            std::uint64_t reports = 0;
            const bool done = grid.generateLayout(
                s.layout.percentage, s.layout.minFieldSize, s.layout.maxFieldSize, s.layout.noLakes,
                [&](std::uint16_t, std::uint16_t) { return ++reports < cap; }, random);
            if (done)
                perCell.push_back(static_cast<double>(reports) / cells);
        }
    }
    std::sort(perCell.begin(), perCell.end());
    state.counters["finished"] = static_cast<double>(perCell.size()) / seeds;
    for (double within : {1.0, 2.0, 4.0, 8.0})
        state.counters["within_" + std::to_string(static_cast<int>(within))] =
            static_cast<double>(std::upper_bound(perCell.begin(), perCell.end(), within) - perCell.begin()) /
            seeds;
    if (perCell.empty())
        return;
    state.counters["p50"] = percentile(perCell, 50);
    state.counters["p90"] = percentile(perCell, 90);
    state.counters["p99"] = percentile(perCell, 99);
    state.counters["max"] = perCell.back();
}

// Search with restarts and fill, each seed timed alone; a seed whose attempts together make
// reportLimit reports is given up (counted as unfinished, and timed to there).
void restartedPuzzleBench(benchmark::State& state, Settings s, std::uint32_t seeds, std::uint64_t reportLimit)
{
    std::vector<double> milliseconds;
    std::vector<std::uint32_t> restarts;
    std::uint32_t unfinished = 0;
    for (auto _ : state) {
        milliseconds.clear();
        restarts.clear();
        unfinished = 0;
        for (std::uint32_t i = 1; i <= seeds; ++i) {
            const auto start = std::chrono::steady_clock::now();
            PuzzleRequest request;
            request.rows = s.rows;
            request.columns = s.columns;
            request.layout = s.layout;
            request.seed = spreadSeed(i);
            PuzzleJob job(request);
            std::uint64_t reports = 0;
            const JobState end =
                job.step([&](std::uint16_t, std::uint16_t) { return ++reports < reportLimit; });
            unfinished += end != JobState::Made;
            benchmark::DoNotOptimize(end);
            const auto stop = std::chrono::steady_clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
            restarts.push_back(job.restarts());
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::sort(restarts.begin(), restarts.end());
    state.counters["median_ms"] = percentile(milliseconds, 50);
    state.counters["p99_ms"] = percentile(milliseconds, 99);
    state.counters["max_ms"] = milliseconds.back();
    state.counters["restarted"] =
        static_cast<double>(restarts.end() - std::upper_bound(restarts.begin(), restarts.end(), 0u)) / seeds;
    state.counters["p99_restarts"] = percentile(restarts, 99);
    state.counters["max_restarts"] = restarts.back();
    state.counters["unfinished"] = unfinished;
}

std::string sizeName(const Settings& s)
{
    return std::to_string(s.rows) + "x" + std::to_string(s.columns);
}

} // namespace

void registerAll()
{
    for (std::uint16_t size : {5, 10, 15, 20, 25}) {
        const Settings s = defaults(size, size);
        benchmark::RegisterBenchmark(("reportsPerCell/" + sizeName(s)).c_str(), reportCountBench, s, 2000u)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    for (std::uint16_t size = 2; size <= 25; ++size) {
        const Settings s = defaults(size, size);
        benchmark::RegisterBenchmark(("restartedPuzzle/" + sizeName(s)).c_str(), restartedPuzzleBench, s,
                                     10000u, ~std::uint64_t{0})
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    // The settings whose searches legitimately run long, each seed given up after 5 million
    // reports (about two seconds).
    struct Slow {
        const char* name;
        Settings settings;
        std::uint32_t seeds;
    };
    const Slow slow[] = {
        {"25x25-ratio99", {25, 25, {99, 2, 9, 1}}, 1000},
        {"25x25-fields2to3", {25, 25, {50, 2, 3, 1}}, 10},
        {"4x20-fields2to3", {4, 20, {50, 2, 3, 1}}, 1000},
    };
    for (const auto& [name, s, seeds] : slow) {
        benchmark::RegisterBenchmark((std::string("reportsPerCell/") + name).c_str(), reportCountBench, s,
                                     std::min(seeds, 200u))
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark((std::string("restartedPuzzle/") + name).c_str(), restartedPuzzleBench,
                                     s, seeds, std::uint64_t{5000000})
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

} // namespace kelvar
