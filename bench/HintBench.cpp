// The time of one hint at 25 x 25: every hint of whole solves by hints from the empty board, over
// the default layouts (ratio 50, fields 2 to 9, No Lakes) of the first seeds whose puzzle at the
// level is made, each hint timed alone: the median, 99th percentile and maximum per level.
#include "BenchMain.h"
#include "Percentile.h"

#include "generation/FillingRepair.h"
#include "hints/HintEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvar {
namespace {

constexpr int Puzzles = 20;
constexpr std::uint32_t ReportsAllowed = 5000;

// Tries seeds 1, 2, 3 and so on until 20 puzzles are made, so the levels may end up using
// different seeds. A seed is passed over when its layout search is cut short or its puzzle does
// not come out as Made.
std::vector<SolutionGrid> puzzlesAt(PuzzleLevel level, std::uint16_t size)
{
    std::vector<SolutionGrid> puzzles;
    for (std::uint32_t seed = 1; puzzles.size() < Puzzles; ++seed) {
        RandomSource random;
        random.seed(seed);
        LayoutGrid layout(size, size);
        std::uint32_t reports = 0;
        // The callback returns true for reports 1 to 4,999 and false on the 5,000th.
        if (!layout.generateLayout(
                50, 2, 9, 1, [&](std::uint16_t, std::uint16_t) { return ++reports < ReportsAllowed; },
                random))
            continue;
        // Draws on from the state the layout search left in random, so one seed fixes both steps.
        LeveledSolution made = buildSolutionAtLevel(layout, level, random);
        if (made.outcome == LevelOutcome::Made)
            puzzles.push_back(std::move(*made.solution));
    }
    return puzzles;
}

void hintBench(benchmark::State& state, PuzzleLevel level)
{
    // Made before the timed loop, as making puzzles is no part of a hint's cost.
    const std::vector<SolutionGrid> puzzles = puzzlesAt(level, 25);
    for (auto _ : state) {
        std::vector<double> milliseconds;
        for (const SolutionGrid& solution : puzzles) {
            const PuzzleFields puzzle = fieldsOf(solution);
            const std::vector<std::uint8_t> digits = digitsOf(solution, puzzle);
            // Built outside the clock, so the figures hold next() alone and not the engine's
            // set-up.
            const HintEngine engine(puzzle, digits, solution.columnCount);
            PlayerBoard board{std::vector<std::uint8_t>(digits.size(), 0),
                              std::vector<DigitMask>(digits.size(), 0)};
            // The closing call that answers Solved or Ambiguous is timed too, so the "hints"
            // counter includes one such call per puzzle.
            for (;;) {
                const auto begin = std::chrono::steady_clock::now();
                const Hint hint = engine.next(board);
                const auto end = std::chrono::steady_clock::now();
                milliseconds.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
                if (hint.kind == HintKind::Solved || hint.kind == HintKind::Ambiguous)
                    break;
                // Moves the board on, untimed; without it the next call would be asked about the
                // same position again.
                engine.follow(hint, board);
            }
        }
        // percentile() needs sorted, non-empty values. For 1,000 times, p99 is index (99,000 + 99)
        // / 100 - 1 = 989, the 990th smallest.
        std::sort(milliseconds.begin(), milliseconds.end());
        state.counters["hints"] = static_cast<double>(milliseconds.size());
        state.counters["median_ms"] = percentile(milliseconds, 50);
        state.counters["p99_ms"] = percentile(milliseconds, 99);
        state.counters["max_ms"] = milliseconds.back();
    }
}

} // namespace

void registerAll()
{
    for (const PuzzleLevel level : {PuzzleLevel::Easy, PuzzleLevel::Medium, PuzzleLevel::Hard})
        benchmark::RegisterBenchmark(("HintEngine::next/25x25/" + std::string(levelName(level))).c_str(),
                                     hintBench, level)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
}

} // namespace kelvar
