// The batch of puzzles and its threads; see PuzzleBatch.h.
#include "PuzzleBatch.h"

#include "PuzzleRun.h"

#include "generation/FieldDeductions.h"
#include "generation/LogicRater.h"
#include "generation/PuzzleFields.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace kelvar {

std::uint32_t batchSeed(std::uint32_t seed, std::uint32_t k)
{
    // The golden-ratio step, then the finaliser of MurmurHash3 to scatter neighbours.
    std::uint32_t h = seed + (k + 1) * 0x9E3779B9u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

std::optional<SeedCode> codeOf(const PuzzleOptions& options, std::uint32_t seed)
{
    if (options.templateFile || options.fills != 1 || options.stopAfter)
        return std::nullopt;
    return SeedCode{options.rows,         options.columns,   options.difficulty,
                    options.ratio,        options.minField,  options.maxField,
                    options.noLakes != 0, options.symmetric, seed};
}

namespace {

// Puzzle k of the batch, or nothing when the check ended it or no layout had the difficulty.
struct Made {
    std::optional<BatchPuzzle> puzzle;
    bool givenUp = false;
};

Made makeOne(const PuzzleOptions& options, std::uint32_t seed, std::uint32_t k, const std::atomic<bool>& stop)
{
    PuzzleOptions one = options;
    one.seed = batchSeed(seed, k);
    one.retry = true;
    PuzzleRun run = runPuzzle(one, nullptr, *one.seed, [&](const RunProgress&) { return !stop; });
    Made made;
    made.givenUp = run.givenUp;
    if (run.ended || run.givenUp)
        return made;
    BatchPuzzle& puzzle = made.puzzle.emplace();
    puzzle.code = *codeOf(options, run.seed);
    puzzle.rating = options.difficulty != PuzzleLevel::Any ? run.rating
                                                           : ratePuzzle(fieldsOf(run.solution), Trial).rating;
    puzzle.solution = std::move(run.solution);
    return made;
}

} // namespace

Batch makeBatch(const PuzzleOptions& options, std::uint32_t seed, unsigned threads, const BatchCheck& check,
                const BatchSink& sink)
{
    const std::uint32_t count = options.puzzles.value_or(0);
    std::vector<std::optional<BatchPuzzle>> made(count);
    std::vector<bool> ready(count); // guarded by the lock, as are givenUp and madeCount
    std::atomic<std::uint32_t> next = 0;
    std::atomic<bool> stop = false;
    bool givenUp = false;
    std::mutex checking;
    std::condition_variable arrived;
    std::uint32_t madeCount = 0;
    const auto makeNext = [&] {
        const std::uint32_t k = next++;
        if (k >= count)
            return false;
        Made one = makeOne(options, seed, k, stop);
        const std::lock_guard<std::mutex> lock(checking);
        if (!one.puzzle) {
            givenUp = givenUp || one.givenUp;
            stop = true;
        } else {
            made[k] = std::move(one.puzzle);
            ready[k] = true;
            ++madeCount;
            if (check && !stop && !check(madeCount))
                stop = true;
        }
        arrived.notify_all();
        return !stop;
    };
    std::vector<std::jthread> workers;
    for (unsigned t = 1; t < threads && t < count; ++t)
        workers.emplace_back([&] {
            while (!stop && makeNext()) {
            }
        });
    // This thread makes puzzles too, and takes each one made, in order, as soon as those before
    // it are taken. Two starts whose restarts met give one puzzle twice: the later is made again
    // from the starts after the batch's own, in order, so the batch does not depend on the threads.
    std::set<std::uint32_t> seeds;
    std::uint32_t taken = 0;
    std::uint32_t spare = count;
    const auto isReady = [&]() -> bool {
        const std::lock_guard<std::mutex> lock(checking);
        return ready[taken];
    };
    while (taken < count && !stop) {
        if (!isReady()) {
            if (next < count) {
                makeNext();
            } else {
                std::unique_lock<std::mutex> lock(checking);
                arrived.wait(lock, [&] { return stop || ready[taken]; });
            }
            continue;
        }
        while (!stop && !seeds.insert(made[taken]->code.seed).second) {
            Made one = makeOne(options, seed, spare++, stop);
            if (!one.puzzle) {
                const std::lock_guard<std::mutex> lock(checking);
                givenUp = one.givenUp;
                stop = true;
            } else {
                made[taken] = std::move(one.puzzle);
            }
        }
        if (!stop && sink)
            sink(*made[taken]);
        ++taken;
    }
    workers.clear(); // joins them
    Batch batch;
    batch.givenUp = givenUp;
    batch.ended = stop && !givenUp;
    if (stop)
        return batch;
    for (std::optional<BatchPuzzle>& puzzle : made)
        batch.puzzles.push_back(std::move(*puzzle));
    return batch;
}

} // namespace kelvar
