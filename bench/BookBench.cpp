// A book's work: 1,000 unique 15 x 15 medium puzzles made on 1 to 15 threads (the goal: under 10 s
// on 15, at least 10 times faster than on 1), the PDF written from them (the goal: under 5 MB), and
// both at once as the command does them.
#include "PuzzleBatch.h"
#include "PuzzleBook.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace kelvar {
namespace {

constexpr std::uint32_t BookSize = 1000;

PuzzleOptions bookOptions()
{
    PuzzleOptions options;
    options.rows = options.columns = 15;
    options.difficulty = PuzzleLevel::Medium;
    options.puzzles = BookSize;
    return options;
}

void BM_MakeBook(benchmark::State& state)
{
    const auto threads = static_cast<unsigned>(state.range(0));
    std::size_t unique = 0;
    for (auto _ : state) {
        const Batch batch = makeBatch(bookOptions(), 1, threads, nullptr);
        std::set<std::string> codes;
        for (const BatchPuzzle& puzzle : batch.puzzles)
            codes.insert(seedCodeText(puzzle.code));
        unique = codes.size();
    }
    state.counters["unique"] = static_cast<double>(unique);
}
BENCHMARK(BM_MakeBook)->Arg(1)->Arg(8)->Arg(15)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_WriteBook(benchmark::State& state)
{
    const Batch batch = makeBatch(bookOptions(), 1, 15, nullptr);
    const std::string path = std::filesystem::temp_directory_path() / "kelvar-book-bench.pdf";
    for (auto _ : state)
        if (!writeBook(path, batch.puzzles, {false, 4, 0}).empty())
            state.SkipWithError("the book could not be written");
    state.counters["megabytes"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::remove(path.c_str());
}
BENCHMARK(BM_WriteBook)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// As the command does it: each sheet of puzzles drawn while the later puzzles are being made.
void BM_MakeAndWriteBook(benchmark::State& state)
{
    const auto threads = static_cast<unsigned>(state.range(0));
    const std::string path = std::filesystem::temp_directory_path() / "kelvar-book-bench.pdf";
    for (auto _ : state) {
        BookWriter book({false, 4, 0});
        makeBatch(bookOptions(), 1, threads, nullptr, [&](const BatchPuzzle& puzzle) { book.add(puzzle); });
        if (!book.write(path).empty())
            state.SkipWithError("the book could not be written");
    }
    state.counters["megabytes"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::remove(path.c_str());
}
BENCHMARK(BM_MakeAndWriteBook)
    ->Arg(1)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
} // namespace kelvar

BENCHMARK_MAIN();
