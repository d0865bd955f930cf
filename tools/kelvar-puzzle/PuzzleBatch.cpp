// The batch of puzzles and its threads; see PuzzleBatch.h.
#include "PuzzleBatch.h"

#include "PuzzleRun.h"

#include "generation/FieldDeductions.h"
#include "generation/LogicRater.h"
#include "generation/PuzzleFields.h"

#include <atomic>
#include <mutex>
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
    return SeedCode{options.rows,
                    options.columns,
                    options.difficulty,
                    options.ratio,
                    options.minField,
                    options.maxField,
                    options.noLakes != 0,
                    false,
                    seed};
}

Batch makeBatch(const PuzzleOptions& options, std::uint32_t seed, unsigned threads, const BatchCheck& check)
{
    const std::uint32_t count = options.puzzles.value_or(0);
    std::vector<std::optional<BatchPuzzle>> made(count);
    std::atomic<std::uint32_t> next = 0;
    std::atomic<bool> stop = false;
    std::atomic<bool> givenUp = false;
    std::mutex checking;
    std::uint32_t madeCount = 0;
    const auto work = [&] {
        for (std::uint32_t k; !stop && (k = next++) < count;) {
            PuzzleOptions one = options;
            one.seed = batchSeed(seed, k);
            one.retry = true;
            PuzzleRun run = runPuzzle(one, nullptr, *one.seed, [&](const RunProgress&) { return !stop; });
            if (run.ended)
                return;
            if (run.givenUp) {
                givenUp = true;
                stop = true;
                return;
            }
            BatchPuzzle& puzzle = made[k].emplace();
            puzzle.code = *codeOf(options, run.seed);
            puzzle.rating = options.difficulty != PuzzleLevel::Any
                                ? run.rating
                                : ratePuzzle(fieldsOf(run.solution), Trial).rating;
            puzzle.solution = std::move(run.solution);
            const std::lock_guard<std::mutex> lock(checking);
            ++madeCount;
            if (check && !stop && !check(madeCount))
                stop = true;
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned t = 1; t < threads && t < count; ++t)
        workers.emplace_back(work);
    work();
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
